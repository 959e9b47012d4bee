/*
 * Draws one creature from a short list of flat polygons in unit coordinates, painted in order so
 * later faces cover earlier ones. drawCreature rotates every face by the pose's turn and measures
 * the rotated bounds. It then scales x and y separately so those bounds exactly fill the pose's
 * box, centred horizontally and resting on the bottom margin. Face colours pass through the pose's
 * shade and alpha, and the eyes are placed by the same rotation and scale.
 */
#include "tools/pictures/creature_look.h"

#include "tools/pictures/palette.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr float pi = 3.14159265358979f;

struct Face {
    Shape shape;   // unit coordinates, about -1 .. 1, y down
    Rgba colour;
};

// Route 0 is three cube faces, route 1 a ringed disc with eight wedges, and route 2 a pentagon
// framed by five faces inside a decagon; any other route is two triangles.
std::vector<Face> bodyOf(int route)
{
    Rgba base = routeColour(route);
    std::vector<Face> faces;
    switch (route) {
    case 0: // cube seen from above a corner
        faces.push_back({{{0, -1}, {0.87f, -0.5f}, {0, 0}, {-0.87f, -0.5f}}, lighter(base, 0.35f)});
        faces.push_back({{{-0.87f, -0.5f}, {0, 0}, {0, 1}, {-0.87f, 0.5f}}, base});
        faces.push_back({{{0, 0}, {0.87f, -0.5f}, {0.87f, 0.5f}, {0, 1}}, darker(base, 0.3f)});
        break;
    case 1: { // citrus slice: rind, pith, flesh and wedges
        faces.push_back({ellipseShape(0, 0, 1, 1, 48), darker(base, 0.15f)});
        faces.push_back({ellipseShape(0, 0, 0.88f, 0.88f, 48), lighter(base, 0.75f)});
        faces.push_back({ellipseShape(0, 0, 0.8f, 0.8f, 48), lighter(base, 0.55f)});
        for (int i = 0; i < 8; ++i) {
            float a = 2 * pi * i / 8 + 0.08f, b = 2 * pi * (i + 1) / 8 - 0.08f;
            Shape wedge = {{0.09f * std::cos((a + b) / 2), 0.09f * std::sin((a + b) / 2)}};
            for (int k = 0; k <= 4; ++k) {
                float t = a + (b - a) * k / 4;
                wedge.push_back({0.74f * std::cos(t), 0.74f * std::sin(t)});
            }
            faces.push_back({wedge, base});
        }
        break;
    }
    case 2: { // dodecahedron: a face in front, five around it
        Shape outer = regularShape(0, 0, 1, 10, 0);
        faces.push_back({outer, darker(base, 0.25f)});
        Shape inner = regularShape(0, 0, 0.5f, 5, 0);
        for (int i = 0; i < 5; ++i) {
            // Inner vertex i lies at the same angle as outer vertex 2i, so each side face runs
            // from inner i over outer 2i to 2i+2 and back to inner i+1.
            Point a = inner[size_t(i)], b = inner[size_t((i + 1) % 5)];
            Point o1 = outer[size_t(i * 2)], o2 = outer[size_t(i * 2 + 1)], o3 = outer[size_t((i * 2 + 2) % 10)];
            faces.push_back({{a, o1, o2, o3, b}, (i % 2) ? base : lighter(base, 0.15f)});
        }
        faces.push_back({inner, lighter(base, 0.4f)});
        break;
    }
    default: // pyramid on a triangular base
        faces.push_back({{{0, -1}, {-0.95f, 0.72f}, {0.18f, 0.98f}}, lighter(base, 0.25f)});
        faces.push_back({{{0, -1}, {0.18f, 0.98f}, {0.95f, 0.6f}}, darker(base, 0.25f)});
        break;
    }
    return faces;
}

// Rotates about the origin, then scales each axis and offsets the result to (cx, cy).
Shape place(const Shape& unit, float turn, float cx, float cy, float sx, float sy)
{
    Shape out;
    float c = std::cos(turn), s = std::sin(turn);
    for (const Point& p : unit)
        out.push_back({cx + (p.x * c - p.y * s) * sx, cy + (p.x * s + p.y * c) * sy});
    return out;
}

Rgba adjust(Rgba c, const CreaturePose& pose)
{
    // A positive shade lightens; a negative one moves towards the colour's own grey by -shade, so
    // -0.6 goes 60% of the way.
    if (pose.shade > 0)
        c = lighter(c, pose.shade);
    else if (pose.shade < 0) {
        float grey = (c.r + c.g + c.b) / 3;
        c = mix(c, Rgba{grey, grey, grey, c.a}, -pose.shade);
    }
    c.a *= pose.alpha;
    return c;
}

} // namespace

void drawCreature(Canvas& frame, int route, const CreaturePose& pose)
{
    const float margin = 3;
    float boxW = (frame.width() - 2 * margin) * pose.fill;
    float boxH = (frame.height() - 2 * margin) * pose.fill * pose.flatten;
    if (boxW < 2 || boxH < 2)
        return;
    std::vector<Face> faces = bodyOf(route);

    // Fit the turned body to the box: its bounding box after the turn fills it.
    float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
    for (const Face& f : faces)
        for (const Point& p : place(f.shape, pose.turn, 0, 0, 1, 1)) {
            minX = std::min(minX, p.x);
            maxX = std::max(maxX, p.x);
            minY = std::min(minY, p.y);
            maxY = std::max(maxY, p.y);
        }
    // The fit is non-uniform: in a 40 by 40 frame with flatten 0.5, the cube at turn 0 (x
    // -0.87..0.87, y -1..1) gets boxW 34 and boxH 17, so sx ≈ 19.5 and sy = 8.5. Then cy = 37 -
    // 8.5 = 28.5 puts the lowest point on the margin.
    float sx = boxW / (maxX - minX), sy = boxH / (maxY - minY);
    float cx = frame.width() / 2.f - (minX + maxX) / 2 * sx;
    float bottom = frame.height() - margin;
    float cy = bottom - maxY * sy;

    for (const Face& f : faces) {
        Shape s = place(f.shape, pose.turn, 0, 0, 1, 1);
        for (Point& p : s) {
            p.x = cx + p.x * sx;
            p.y = cy + p.y * sy;
        }
        frame.fill(s, adjust(f.colour, pose));
    }

    // Eyes, turned with the body.
    float eyeSize = std::min(sx, sy) * 0.15f;
    // Eyes sit at unit (±0.3, 0.2), turned with the body; a closed eye is a dark stroke at least
    // 1.5 wide.
    for (int side = -1; side <= 1; side += 2) {
        Shape centre = place({{side * 0.3f, 0.2f}}, pose.turn, 0, 0, 1, 1);
        float ex = cx + centre[0].x * sx, ey = cy + centre[0].y * sy;
        if (pose.eyesClosed) {
            frame.line({ex - eyeSize, ey}, {ex + eyeSize, ey}, std::max(1.5f, eyeSize * 0.45f),
                       adjust(rgb(30, 20, 20), pose));
        } else {
            frame.fill(ellipseShape(ex, ey, eyeSize, eyeSize * 1.2f, 20), adjust(rgb(255, 255, 255), pose));
            frame.fill(ellipseShape(ex + eyeSize * 0.2f, ey + eyeSize * 0.15f, eyeSize * 0.55f, eyeSize * 0.65f, 16),
                       adjust(rgb(25, 20, 30), pose));
        }
    }
}
