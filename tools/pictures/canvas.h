#pragma once
// A CPU picture for the asset generator: float RGBA pixels with straight alpha,
// antialiased shapes composited "over", and saving through sf::Image. No
// OpenGL, so it runs without a display.
#include <functional>
#include <string>
#include <vector>

struct Rgba {
    float r = 0, g = 0, b = 0, a = 0;
};
// 0..255 components, the way colours are written everywhere else.
Rgba rgb(int r, int g, int b, int a = 255);
Rgba mix(const Rgba& from, const Rgba& to, float t);
Rgba withAlpha(const Rgba& c, float alpha);
Rgba lighter(const Rgba& c, float amount);   // towards white
Rgba darker(const Rgba& c, float amount);    // towards black

struct Point {
    float x = 0, y = 0;
};
using Shape = std::vector<Point>;
using Shader = std::function<Rgba(float x, float y)>;

// Shape builders (closed polygons).
Shape ellipseShape(float cx, float cy, float rx, float ry, int segments = 72);
Shape rectShape(float left, float top, float width, float height);
Shape roundRectShape(float left, float top, float width, float height, float radius);
Shape regularShape(float cx, float cy, float radius, int corners, float turn);
Shape starShape(float cx, float cy, float outer, float inner, int points, float turn);
// A stroke of a straight segment as a polygon (square ends).
Shape segmentShape(Point a, Point b, float thickness);
// Maps every point: rotate by `turn` radians around (cx, cy), then scale (sx, sy) about it.
Shape transformed(const Shape& shape, float cx, float cy, float turn, float sx, float sy, float dx = 0,
                  float dy = 0);

class Canvas {
public:
    Canvas(int width, int height, Rgba fill = Rgba{});
    int width() const { return w; }
    int height() const { return h; }

    void blend(int x, int y, const Rgba& c, float coverage);
    Rgba at(int x, int y) const;
    void set(int x, int y, const Rgba& c);

    void fill(const Shape& shape, const Rgba& colour);
    void fill(const Shape& shape, const Shader& shader);
    // Outline of a closed shape, `thickness` wide.
    void outline(const Shape& shape, float thickness, const Rgba& colour);
    void line(Point a, Point b, float thickness, const Rgba& colour);   // round ends
    void verticalGradient(float top, float bottom, const Rgba& from, const Rgba& to);
    // Soft round glow: full colour in the middle, nothing at the radius.
    void glow(float cx, float cy, float radius, const Rgba& colour);
    // Copies (blends) `other` with its top-left at (x, y).
    void draw(const Canvas& other, int x, int y);
    // Area-averaged copy of the source rectangle at a new size.
    Canvas resampled(float left, float top, float width, float height, int newWidth, int newHeight) const;
    Canvas cropped(int left, int top, int width, int height) const;
    // For pictures drawn with multiply blending, which ignores alpha: every
    // pixel's colour becomes its ink over white, so clear pixels leave the
    // picture under them untouched.
    void inkOverWhite();

    // PNG or JPEG by the file name; false when the file could not be written.
    bool save(const std::string& path) const;

private:
    int w, h;
    std::vector<Rgba> pixels;
};
