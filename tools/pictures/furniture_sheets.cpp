// The route furniture: gauge segments (graphs/Jauges), grab hands
// (graphs/Button), home sprites (graphs/Slime) and the volume icon
// (graphs/Menu/animVolume.png), each drawn in the rectangles of its rows.
#include "board/art_rows.h"
#include "tools/pictures/palette.h"
#include "tools/pictures/picture_folders.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

constexpr float pi = 3.14159265358979f;

Canvas sheetFor(const std::vector<ArtRow>& rows)
{
    int width = 1, height = 1;
    for (const ArtRow& r : rows) {
        width = std::max(width, r.left + r.width);
        height = std::max(height, r.top + r.height);
    }
    return Canvas(width, height);
}

// Look of a segment: 0 a faint outline, 1 half lit, 2 fully lit.
void drawSegment(Canvas& frame, int route, int look)
{
    Rgba colour = routeColour(route);
    float m = 6, w = frame.width() - 2 * m, h = frame.height() - 2 * m;
    Shape pill = roundRectShape(m, m, w, h, std::min(w, h) / 2.5f);
    if (look == 0) {
        frame.fill(pill, withAlpha(colour, 0.18f));
        frame.outline(pill, 3, withAlpha(lighter(colour, 0.3f), 0.7f));
        return;
    }
    if (look == 2)
        frame.glow(frame.width() / 2.f, frame.height() / 2.f, std::max(w, h) * 0.7f, withAlpha(colour, 0.5f));
    frame.fill(pill, look == 1 ? withAlpha(colour, 0.6f) : colour);
    frame.fill(roundRectShape(m + w * 0.18f, m + h * 0.1f, w * 0.3f, h * 0.5f, w * 0.15f),
               withAlpha(rgb(255, 255, 255), look == 1 ? 0.25f : 0.55f));
    frame.outline(pill, 3, darker(colour, 0.35f));
}

void drawHand(Canvas& frame, int route, bool closed)
{
    Rgba skin = lighter(routeColour(route), 0.45f), ink = darker(routeColour(route), 0.55f);
    float w = frame.width(), h = frame.height();
    float cx = w / 2, cy = h * 0.62f;
    if (closed) {
        Shape fist = roundRectShape(cx - w * 0.3f, cy - h * 0.32f, w * 0.6f, h * 0.6f, h * 0.16f);
        frame.fill(fist, skin);
        frame.outline(fist, 3, ink);
        for (int i = 1; i < 4; ++i) {
            float x = cx - w * 0.3f + w * 0.15f * i;
            frame.line({x, cy - h * 0.3f}, {x, cy - h * 0.08f}, 2.5f, ink);
        }
        frame.line({cx - w * 0.34f, cy + h * 0.02f}, {cx - w * 0.05f, cy + h * 0.05f}, 7, skin);
        return;
    }
    const float fingerAngles[4] = {-0.55f, -0.18f, 0.18f, 0.55f};
    for (float a : fingerAngles) {
        Point tip{cx + std::sin(a) * h * 0.55f, cy - std::cos(a) * h * 0.55f};
        frame.line({cx, cy}, tip, w * 0.12f + 3, ink);
        frame.line({cx, cy}, tip, w * 0.12f, skin);
    }
    Point thumb{cx - w * 0.4f, cy - h * 0.02f};
    frame.line({cx, cy + h * 0.05f}, thumb, w * 0.12f + 3, ink);
    frame.line({cx, cy + h * 0.05f}, thumb, w * 0.12f, skin);
    Shape palm = ellipseShape(cx, cy + h * 0.06f, w * 0.22f, h * 0.24f, 32);
    frame.fill(palm, skin);
    frame.outline(palm, 3, ink);
}

// What makes a home belong to its world, drawn over its dome (centre w/2,
// 0.55 h + bob, radii 0.36 w x 0.3 h): a shell's ribs by the lagoon, a star on
// a mast at dusk, a striped tent peak in the dunes, igloo blocks and icicles in the frost.
void homeLook(Canvas& frame, int world, const Rgba& colour, float bob)
{
    const float w = frame.width(), h = frame.height();
    const float cx = w / 2, cy = h * 0.55f + bob, rx = w * 0.36f, ry = h * 0.3f;
    const Rgba ink = darker(colour, 0.4f), light = lighter(colour, 0.55f);
    switch (world & 3) {
    case 0:   // lagoon: shell ribs fanning from the bottom, a pearl on top
        for (int i = -3; i <= 3; ++i) {
            const float a = i * 0.22f;
            frame.line({cx, cy + ry * 0.9f}, {cx + rx * 0.95f * std::sin(a), cy - ry * 0.95f * std::cos(a)}, 3,
                       withAlpha(ink, 0.55f));
        }
        frame.fill(ellipseShape(cx, cy - ry - h * 0.03f, w * 0.05f, w * 0.05f, 24), rgb(250, 246, 236));
        break;
    case 1: {   // dusk: a mast with a little star on the dome, a lit window
        const float top = cy - ry - h * 0.09f;
        frame.line({cx, cy - ry + 2}, {cx, top + w * 0.04f}, 3, ink);
        frame.fill(starShape(cx, top, w * 0.07f, w * 0.03f, 5, -pi / 2), rgb(255, 224, 130));
        frame.fill(roundRectShape(cx - w * 0.05f, cy + ry * 0.35f, w * 0.1f, ry * 0.4f, 4), rgb(255, 214, 120));
        break;
    }
    case 2: {   // dunes: a tent peak with stripes
        Shape peak{{cx - rx * 0.55f, cy - ry * 0.75f}, {cx, cy - ry - h * 0.12f}, {cx + rx * 0.55f, cy - ry * 0.75f}};
        frame.fill(peak, colour);
        frame.outline(peak, 3, ink);
        for (int i = -1; i <= 1; ++i)
            frame.line({cx + i * rx * 0.45f, cy - ry * 0.8f}, {cx + i * rx * 0.6f, cy + ry * 0.85f}, 5, withAlpha(light, 0.7f));
        break;
    }
    default:   // frost: igloo blocks and icicles along the rim
        for (int row = 1; row <= 3; ++row) {
            const float y = cy - ry + row * ry * 0.5f;
            const float half = rx * std::sqrt(std::max(0.f, 1 - std::pow((y - cy) / ry, 2.f)));
            frame.line({cx - half, y}, {cx + half, y}, 2, withAlpha(ink, 0.6f));
            for (int k = -2; k <= 2; ++k) {
                const float x = cx + (k + (row % 2) * 0.5f) * rx * 0.4f;
                if (std::abs(x - cx) < half - 4) frame.line({x, y}, {x, y - ry * 0.5f}, 2, withAlpha(ink, 0.5f));
            }
        }
        for (int k = -2; k <= 2; ++k) {
            const float x = cx + k * rx * 0.38f, y = cy + ry * 0.75f;
            frame.fill(Shape{{x - 5, y}, {x + 5, y}, {x, y + h * 0.07f}}, rgb(225, 244, 255));
        }
        break;
    }
}

void drawHome(Canvas& frame, int world, int route, int idle)
{
    float w = frame.width(), h = frame.height();
    WorldPalette palette = worldPalette(world);
    Rgba colour = mix(routeColour(route), palette.groundEdge, 0.35f);
    float bob = 5 * std::sin(2 * pi * idle / 9);
    // A ring on the ground, then the round home that breathes on it.
    frame.fill(ellipseShape(w / 2, h * 0.8f, w * 0.46f, h * 0.16f, 48), withAlpha(darker(colour, 0.5f), 0.7f));
    Shape dome = ellipseShape(w / 2, h * 0.55f + bob, w * (0.36f + 0.01f * (idle % 3)), h * 0.3f, 48);
    frame.fill(dome, colour);
    homeLook(frame, world, colour, bob);
    frame.fill(ellipseShape(w * 0.42f, h * 0.43f + bob, w * 0.12f, h * 0.08f, 24), withAlpha(rgb(255, 255, 255), 0.45f));
    frame.outline(dome, 3, darker(colour, 0.45f));
    bool blink = idle == 4 || idle == 8;
    for (int side = -1; side <= 1; side += 2) {
        float ex = w / 2 + side * w * 0.1f, ey = h * 0.58f + bob;
        if (blink)
            frame.line({ex - 8, ey}, {ex + 8, ey}, 3, rgb(30, 20, 30));
        else {
            frame.fill(ellipseShape(ex, ey, 8, 10, 16), rgb(255, 255, 255));
            frame.fill(ellipseShape(ex + 1, ey + 2, 4, 5, 12), rgb(30, 20, 30));
        }
    }
}

void drawVolumeFrame(Canvas& frame, int step)
{
    float w = frame.width(), h = frame.height();
    Rgba ink = rgb(40, 40, 48);
    frame.fill(roundRectShape(w * 0.14f, h * 0.38f, w * 0.16f, h * 0.24f, 3), ink);
    frame.fill(Shape{{w * 0.28f, h * 0.38f}, {w * 0.48f, h * 0.2f}, {w * 0.48f, h * 0.8f}, {w * 0.28f, h * 0.62f}}, ink);
    // Waves fade out one after the other as the sound goes off.
    int waves = std::max(0, 3 - step / 2);
    for (int i = 0; i < waves; ++i) {
        float r = w * (0.12f + 0.1f * i);
        Point previous{};
        for (int k = 0; k <= 12; ++k) {
            float a = -0.8f + 1.6f * k / 12;
            Point p{w * 0.5f + r * std::cos(a), h * 0.5f + r * std::sin(a)};
            if (k > 0)
                frame.line(previous, p, 5, ink);
            previous = p;
        }
    }
    if (step >= 6) {   // the cross grows in over the last frames
        float grow = std::min(1.f, (step - 5) / 3.f);
        Rgba red = rgb(210, 40, 40);
        frame.line({w * 0.56f, h * 0.36f}, {w * 0.56f + w * 0.3f * grow, h * 0.36f + h * 0.3f * grow}, 7, red);
        frame.line({w * 0.86f, h * 0.36f}, {w * 0.86f - w * 0.3f * grow, h * 0.36f + h * 0.3f * grow}, 7, red);
    }
}

} // namespace

void writeGaugeSheets(FolderOutput& out)
{
    for (int r = 0; r < 4; ++r) {
        std::vector<ArtRow> rows;
        for (int segment = 0; segment < gaugeSegmentCount; ++segment)
            for (int state = 0; state < gaugeStateCount; ++state)
                rows.push_back(gaugeRows[gaugeFirstRow[r] + segment * gaugeStateCount + state]);
        Canvas sheet = sheetFor(rows);
        for (size_t i = 0; i < rows.size(); ++i) {
            int state = int(i % gaugeStateCount);
            // Route 3's gauge shows the row of state (s + 1) % 3 for state s, so
            // its rows are drawn one look further on to read the same on screen.
            int look = r == 3 ? (state + 2) % 3 : state;
            Canvas frame(rows[i].width, rows[i].height);
            drawSegment(frame, r, look);
            sheet.draw(frame, rows[i].left, rows[i].top);
        }
        out.save(sheet, "J" + std::to_string(r) + ".png");
    }
}

void writeGrabHandSheets(FolderOutput& out)
{
    for (int w = 0; w < 4; ++w) {
        std::vector<ArtRow> rows;
        for (int r = 0; r < 4; ++r)
            for (int closed = 0; closed < 2; ++closed)
                rows.push_back(grabHandRows[w][r][closed]);
        Canvas sheet = sheetFor(rows);
        for (size_t i = 0; i < rows.size(); ++i) {
            Canvas frame(rows[i].width, rows[i].height);
            drawHand(frame, int(i / 2), i % 2 == 1);
            sheet.draw(frame, rows[i].left, rows[i].top);
        }
        out.save(sheet, "b" + std::to_string(w) + ".png");
    }
}

void writeHomeSheets(FolderOutput& out)
{
    for (int w = 0; w < 4; ++w)
        for (int r = 0; r < 4; ++r) {
            std::vector<ArtRow> rows(homeRows[w][r], homeRows[w][r] + 9);
            Canvas sheet = sheetFor(rows);
            for (int k = 0; k < 9; ++k) {
                // The game shows each home frame one pixel narrower and shorter.
                Canvas frame(std::max(1, rows[size_t(k)].width - 1), std::max(1, rows[size_t(k)].height - 1));
                drawHome(frame, w, r, k);
                sheet.draw(frame, rows[size_t(k)].left, rows[size_t(k)].top);
            }
            out.save(sheet, "p" + std::to_string(w) + std::to_string(r) + ".png");
        }
}

void writeVolumeIcon(FolderOutput& out)
{
    std::vector<ArtRow> rows(interfaceRows, interfaceRows + 10);
    Canvas sheet = sheetFor(rows);
    for (size_t i = 0; i < rows.size(); ++i) {
        Canvas frame(rows[i].width, rows[i].height);
        drawVolumeFrame(frame, std::min(int(i), 8));
        sheet.draw(frame, rows[i].left, rows[i].top);
    }
    out.save(sheet, "animVolume.png");
}
