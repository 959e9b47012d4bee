/*
 * Rasterises polygons into a row-major grid of straight-alpha float pixels and composites them
 * with the "over" rule. Free functions build colours and closed polygons, and every drawing method
 * ends in blend, which clips to the canvas and mixes one pixel. fill samples each pixel row on
 * several lines and turns edge crossings into per-pixel coverage, so line and outline are just
 * fills of stroke polygons and round caps. resampled, cropped and draw move pixels between
 * canvases, and save quantises to 8-bit RGBA for sf::Image.
 */
#include "tools/pictures/canvas.h"


#include <SFML/Graphics/Image.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {
constexpr float pi = 3.14159265358979f;
constexpr int subRows = 5;   // vertical samples per pixel row when filling shapes

float clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }
} // namespace

Rgba rgb(int r, int g, int b, int a) { return Rgba{r / 255.f, g / 255.f, b / 255.f, a / 255.f}; }

Rgba mix(const Rgba& from, const Rgba& to, float t)
{
    return Rgba{from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
                from.a + (to.a - from.a) * t};
}

Rgba withAlpha(const Rgba& c, float alpha) { return Rgba{c.r, c.g, c.b, alpha}; }
Rgba lighter(const Rgba& c, float amount) { return withAlpha(mix(c, Rgba{1, 1, 1, 1}, amount), c.a); }
Rgba darker(const Rgba& c, float amount) { return withAlpha(mix(c, Rgba{0, 0, 0, 1}, amount), c.a); }

// Starts at the rightmost point and steps evenly round; zero segments give an empty shape, which
// fill ignores.
Shape ellipseShape(float cx, float cy, float rx, float ry, int segments)
{
    Shape s;
    for (int i = 0; i < segments; ++i) {
        float t = 2 * pi * i / segments;
        s.push_back({cx + rx * std::cos(t), cy + ry * std::sin(t)});
    }
    return s;
}

Shape rectShape(float left, float top, float width, float height)
{
    return {{left, top}, {left + width, top}, {left + width, top + height}, {left, top + height}};
}

Shape roundRectShape(float left, float top, float width, float height, float radius)
{
    // Caps the radius at half the shorter side so opposite arcs cannot overlap: 10 by 4 with
    // radius 5 uses 2.
    radius = std::min(radius, std::min(width, height) / 2);
    Shape s;
    const Point centres[4] = {{left + width - radius, top + radius},
                              {left + width - radius, top + height - radius},
                              {left + radius, top + height - radius},
                              {left + radius, top + radius}};
    // Nine points per quarter arc, 36 in all, from the top-right corner round clockwise on screen;
    // each arc starts at the angle where the previous one ended.
    for (int corner = 0; corner < 4; ++corner)
        for (int i = 0; i <= 8; ++i) {
            float t = -pi / 2 + pi / 2 * (corner + i / 8.f);
            s.push_back({centres[corner].x + radius * std::cos(t), centres[corner].y + radius * std::sin(t)});
        }
    return s;
}

Shape regularShape(float cx, float cy, float radius, int corners, float turn)
{
    Shape s;
    for (int i = 0; i < corners; ++i) {
        float t = turn - pi / 2 + 2 * pi * i / corners;
        s.push_back({cx + radius * std::cos(t), cy + radius * std::sin(t)});
    }
    return s;
}

Shape starShape(float cx, float cy, float outer, float inner, int points, float turn)
{
    Shape s;
    for (int i = 0; i < points * 2; ++i) {
        // Half a corner per step, alternating outer and inner radius, giving points*2 vertices
        // with an outer tip straight up at turn 0.
        float t = turn - pi / 2 + pi * i / points;
        float r = (i % 2) ? inner : outer;
        s.push_back({cx + r * std::cos(t), cy + r * std::sin(t)});
    }
    return s;
}

Shape segmentShape(Point a, Point b, float thickness)
{
    float dx = b.x - a.x, dy = b.y - a.y;
    float length = std::sqrt(dx * dx + dy * dy);
    if (length <= 0)
        return {};
    // (nx, ny) is the normal of a→b scaled to half the thickness: a=(0,0), b=(10,0) and thickness
    // 2 give (0,1) and the rectangle from y=-1 to 1; zero length has already returned, so this
    // division never sees it.
    float nx = -dy / length * thickness / 2, ny = dx / length * thickness / 2;
    return {{a.x + nx, a.y + ny}, {b.x + nx, b.y + ny}, {b.x - nx, b.y - ny}, {a.x - nx, a.y - ny}};
}

Shape transformed(const Shape& shape, float cx, float cy, float turn, float sx, float sy, float dx, float dy)
{
    Shape out;
    float c = std::cos(turn), s = std::sin(turn);
    for (const Point& p : shape) {
        float x = p.x - cx, y = p.y - cy;
        float rx = x * c - y * s, ry = x * s + y * c;
        // The offset (dx, dy) is added after rotation and scaling, so it is neither turned nor
        // scaled.
        out.push_back({cx + rx * sx + dx, cy + ry * sy + dy});
    }
    return out;
}

Canvas::Canvas(int width, int height, Rgba fill) : w(width), h(height), pixels(size_t(width) * height, fill) {}

// Composites c over the stored pixel with straight alpha: coverage scales c's alpha, the result
// alpha is a + d.a·(1-a), and the colours are alpha-weighted and then divided back by it. Opaque c
// at coverage 0.5 over an opaque pixel gives an even mix at alpha 1; over a transparent pixel it
// keeps c's colour at alpha 0.5.
void Canvas::blend(int x, int y, const Rgba& c, float coverage)
{
    if (x < 0 || y < 0 || x >= w || y >= h)
        return;
    float a = clamp01(c.a * coverage);
    if (a <= 0)
        return;
    Rgba& d = pixels[size_t(y) * w + x];
    if (a >= 1) {   // opaque: nothing of the old pixel shows through
        d = Rgba{c.r, c.g, c.b, 1};
        return;
    }
    float outA = a + d.a * (1 - a);
    if (outA <= 0)
        return;
    d.r = (c.r * a + d.r * d.a * (1 - a)) / outA;
    d.g = (c.g * a + d.g * d.a * (1 - a)) / outA;
    d.b = (c.b * a + d.b * d.a * (1 - a)) / outA;
    d.a = outA;
}

Rgba Canvas::at(int x, int y) const
{
    if (x < 0 || y < 0 || x >= w || y >= h)
        return Rgba{};
    return pixels[size_t(y) * w + x];
}

void Canvas::set(int x, int y, const Rgba& c)
{
    if (x >= 0 && y >= 0 && x < w && y < h)
        pixels[size_t(y) * w + x] = c;
}

void Canvas::fill(const Shape& shape, const Rgba& colour)
{
    fill(shape, [&colour](float, float) { return colour; });
}

// Antialiased even-odd fill: sorted edge crossings on each sample line pair up into inside spans,
// and each span adds its overlap with a pixel, divided by subRows, to that pixel's coverage. A
// pixel wholly inside gets 5 × 1/5 = 1; one half covered on every line gets 0.5.
void Canvas::fill(const Shape& shape, const Shader& shader)
{
    if (shape.size() < 3)
        return;
    float minX = shape[0].x, maxX = minX, minY = shape[0].y, maxY = minY;
    for (const Point& p : shape) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    // Bounding box in whole pixels, clipped to the canvas; a shape wholly off-canvas leaves x0 >
    // x1 or y0 > y1.
    int x0 = std::max(0, int(std::floor(minX))), x1 = std::min(w - 1, int(std::ceil(maxX)));
    int y0 = std::max(0, int(std::floor(minY))), y1 = std::min(h - 1, int(std::ceil(maxY)));
    if (x0 > x1 || y0 > y1)
        return;
    std::vector<float> coverage(size_t(x1 - x0 + 2));
    std::vector<float> crossings;
    for (int py = y0; py <= y1; ++py) {
        std::fill(coverage.begin(), coverage.end(), 0.f);
        bool any = false;
        for (int s = 0; s < subRows; ++s) {
            float sy = py + (s + 0.5f) / subRows;
            crossings.clear();
            for (size_t i = 0; i < shape.size(); ++i) {
                const Point& a = shape[i];
                const Point& b = shape[(i + 1) % shape.size()];
                // The half-open test counts a vertex shared by two edges once and skips horizontal
                // edges, so b.y - a.y is never zero in the division.
                if ((a.y <= sy && sy < b.y) || (b.y <= sy && sy < a.y))
                    crossings.push_back(a.x + (sy - a.y) / (b.y - a.y) * (b.x - a.x));
            }
            std::sort(crossings.begin(), crossings.end());
            for (size_t i = 0; i + 1 < crossings.size(); i += 2) {
                float xa = std::max(crossings[i], float(x0)), xb = std::min(crossings[i + 1], float(x1 + 1));
                for (int px = int(std::floor(xa)); px < xb && px <= x1; ++px) {
                    float part = std::min(xb, px + 1.f) - std::max(xa, float(px));
                    if (part > 0) {
                        coverage[size_t(px - x0)] += part / subRows;
                        any = true;
                    }
                }
            }
        }
        if (!any)
            continue;
        for (int px = x0; px <= x1; ++px) {
            float c = coverage[size_t(px - x0)];
            if (c > 0)
                blend(px, py, shader(px + 0.5f, py + 0.5f), std::min(c, 1.f));
        }
    }
}

void Canvas::outline(const Shape& shape, float thickness, const Rgba& colour)
{
    for (size_t i = 0; i < shape.size(); ++i)
        line(shape[i], shape[(i + 1) % shape.size()], thickness, colour);
}

void Canvas::line(Point a, Point b, float thickness, const Rgba& colour)
{
    // Opaque strokes are drawn piece by piece; translucent ones would darken at
    // the joins, which is fine for placeholder art.
    fill(segmentShape(a, b, thickness), colour);
    // Round caps at both ends, which also fill the gaps where outline's strokes meet at a corner.
    fill(ellipseShape(a.x, a.y, thickness / 2, thickness / 2, 20), colour);
    fill(ellipseShape(b.x, b.y, thickness / 2, thickness / 2, 20), colour);
}

void Canvas::verticalGradient(float top, float bottom, const Rgba& from, const Rgba& to)
{
    for (int y = 0; y < h; ++y) {
        // t runs from 0 at top to 1 at bottom, measured at pixel centres; the divisor of at least
        // 1 turns bottom <= top into a hard step.
        float t = clamp01((y + 0.5f - top) / std::max(1.f, bottom - top));
        Rgba c = mix(from, to, t);
        for (int x = 0; x < w; ++x)
            blend(x, y, c, 1);
    }
}

void Canvas::glow(float cx, float cy, float radius, const Rgba& colour)
{
    int x0 = std::max(0, int(cx - radius)), x1 = std::min(w - 1, int(cx + radius));
    int y0 = std::max(0, int(cy - radius)), y1 = std::min(h - 1, int(cy + radius));
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            // Coverage is (1-d)² with d the distance over the radius: 1 at the centre, 0.25
            // halfway out, 0 at the rim.
            float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy) / radius;
            if (d < 1)
                blend(x, y, colour, (1 - d) * (1 - d));
        }
}

void Canvas::draw(const Canvas& other, int x, int y)
{
    for (int j = 0; j < other.h; ++j)
        for (int i = 0; i < other.w; ++i)
            blend(x + i, y + j, other.pixels[size_t(j) * other.w + i], 1);
}

Canvas Canvas::resampled(float left, float top, float width, float height, int newWidth, int newHeight) const
{
    Canvas out(newWidth, newHeight);
    // Each output pixel averages the fx by fy source area that maps onto it, weighting source
    // pixels by their overlap; 100 by 100 down to 25 by 25 averages 4 by 4 blocks.
    float fx = width / newWidth, fy = height / newHeight;
    for (int y = 0; y < newHeight; ++y) {
        float sy0 = top + y * fy, sy1 = sy0 + fy;
        for (int x = 0; x < newWidth; ++x) {
            float sx0 = left + x * fx, sx1 = sx0 + fx;
            Rgba sum;
            float total = 0;
            for (int sy = int(std::floor(sy0)); sy < sy1; ++sy) {
                float wy = std::min(sy1, sy + 1.f) - std::max(sy0, float(sy));
                for (int sx = int(std::floor(sx0)); sx < sx1; ++sx) {
                    float wx = std::min(sx1, sx + 1.f) - std::max(sx0, float(sx));
                    Rgba p = at(sx, sy);
                    float k = wx * wy;
                    // Weight colours by alpha so transparent pixels do not darken edges.
                    sum.r += p.r * p.a * k;
                    sum.g += p.g * p.a * k;
                    sum.b += p.b * p.a * k;
                    sum.a += p.a * k;
                    total += k;
                }
            }
            // Colour is the alpha-weighted mean and alpha the area mean. Source pixels off the
            // canvas read as transparent, count in total but not in sum.a, and so thin the alpha
            // at the edges; an area with no alpha stays transparent.
            if (sum.a > 0)
                out.pixels[size_t(y) * newWidth + x] = Rgba{sum.r / sum.a, sum.g / sum.a, sum.b / sum.a, sum.a / total};
        }
    }
    return out;
}

Canvas Canvas::cropped(int left, int top, int width, int height) const
{
    Canvas out(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            out.pixels[size_t(y) * width + x] = at(left + x, top + y);
    return out;
}

void Canvas::inkOverWhite()
{
    // Composites each pixel over white but keeps its alpha: channel = 1 + (c-1)·a, so black at
    // alpha 0.5 becomes grey 0.5.
    for (Rgba& p : pixels)
        p = Rgba{1 + (p.r - 1) * p.a, 1 + (p.g - 1) * p.a, 1 + (p.b - 1) * p.a, p.a};
}

bool Canvas::save(const std::string& path) const
{
    std::vector<std::uint8_t> bytes(pixels.size() * 4);
    auto byte = [](float v) { return std::uint8_t(clamp01(v) * 255.f + 0.5f); };
    for (size_t i = 0; i < pixels.size(); ++i) {
        const Rgba& p = pixels[i];
        bytes[i * 4 + 0] = byte(p.r);
        bytes[i * 4 + 1] = byte(p.g);
        bytes[i * 4 + 2] = byte(p.b);
        bytes[i * 4 + 3] = byte(p.a);
    }
    sf::Image image;
    image.create(unsigned(w), unsigned(h), bytes.data());
    return image.saveToFile(path);
}
