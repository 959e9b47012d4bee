// graphs/Board/plateau_<world>_<variant>.jpg: the board of each world, drawn
// once on the reference canvas and cut to each variant's band; the squarest
// variant has the board's foot under it.
#include "board/anim_tables.h"
#include "board/art_rows.h"
#include "board/resolution_variants.h"
#include "board/route_tables.h"
#include "tools/pictures/palette.h"
#include "tools/pictures/picture_folders.h"
#include "tools/pictures/world_motifs.h"

#include <array>
#include <cmath>
#include <string>

namespace {

constexpr float pi = 3.14159265358979f;

Point at(ReferencePoint p)
{
    return {p.x, p.y};
}

// Where a frame stands on the ground: the middle of its bottom edge.
Point feet(const ArtRow& row, Point base)
{
    return {base.x + row.x + row.width / 2.f, base.y + row.y + row.height};
}

// Where the route's creatures stop: three hops, then the landing spot.
std::array<Point, 4> routeStops(int r)
{
    const ArtRow* rows = creatureRows[r];
    const Point step = at(creatureStep[size_t(r)]), end = at(creatureRouteEnd[size_t(r)]);
    Point base{end.x - 2 * step.x, end.y - 2 * step.y};
    std::array<Point, 4> stops;
    for (int hop = 0; hop < 3; ++hop)
        stops[size_t(hop)] = feet(rows[0], {base.x + hop * step.x, base.y + hop * step.y});
    const int landing = landingEnding[size_t(r)];
    stops[3] = feet(rows[specialFirstRow[size_t(r)][size_t(landing)] + specialLeadIn], at(creatureLanding[size_t(r)]));
    return stops;
}

// The route's corner of the reference canvas, where its line comes in.
Point routeCorner(int r)
{
    return {r == 0 || r == 3 ? 0.f : referenceCanvasWidth, r < 2 ? 0.f : referenceCanvasHeight};
}

void routeLine(Canvas& board, int r, Point from, Point to)
{
    Rgba colour = routeColour(r);
    board.line(from, to, 34, withAlpha(darker(colour, 0.5f), 0.55f));
    board.line(from, to, 18, withAlpha(colour, 0.75f));
}

void drawRoute(Canvas& board, int r)
{
    Rgba colour = routeColour(r);
    const std::array<Point, 4> stops = routeStops(r);
    // From the corner, through every hop, to the landing spot.
    Point from = routeCorner(r);
    for (const Point& stop : stops) {
        routeLine(board, r, from, stop);
        from = stop;
    }
    for (int i = 0; i < 4; ++i) {
        float size = i == 3 ? 70 : 52;
        board.fill(ellipseShape(stops[i].x, stops[i].y, size, size * 0.42f, 48), darker(colour, 0.45f));
        board.fill(ellipseShape(stops[i].x, stops[i].y - 4, size * 0.9f, size * 0.36f, 48), colour);
        board.fill(ellipseShape(stops[i].x - size * 0.2f, stops[i].y - 9, size * 0.35f, size * 0.1f, 24),
                   withAlpha(rgb(255, 255, 255), 0.4f));
    }
}

void drawFurnitureSpots(Canvas& board, int world, int r)
{
    Rgba colour = routeColour(r);
    // Gauge track: one slot per segment, where the segments will light up.
    for (int i = 0; i < gaugeSegmentCount; ++i) {
        const ArtRow& row = gaugeRows[gaugeFirstRow[r] + i * gaugeStateCount];
        const ReferencePoint base = gaugeBase[size_t(r)], delta = gaugeDelta[size_t(r)];
        float x = base.x + delta.x * i + row.x, y = base.y + delta.y * i + row.y;
        float cx = x + row.width / 2.f, cy = y + row.height / 2.f;
        board.fill(roundRectShape(cx - row.width * 0.28f, cy - row.height * 0.3f, row.width * 0.56f,
                                  row.height * 0.6f, 14),
                   withAlpha(darker(colour, 0.7f), 0.5f));
    }
    // Grab hand spot.
    const ArtRow& hand = grabHandRows[world][r][0];
    const ReferencePoint grab = grabHandBase[size_t(r)];
    Point g{grab.x + hand.x + hand.width / 2.f, grab.y + hand.y + hand.height / 2.f};
    board.fill(ellipseShape(g.x, g.y, 58, 46, 40), withAlpha(rgb(255, 255, 255), 0.18f));
    board.outline(ellipseShape(g.x, g.y, 58, 46, 40), 5, withAlpha(colour, 0.8f));
    // Home spot, under the home sprite.
    const ArtRow& home = homeRows[world][r][0];
    const ReferencePoint homeAt = homeBaseTable[size_t(world)][size_t(r)];
    Point h{homeAt.x + home.x + home.width / 2.f, homeAt.y + home.y + home.height * 0.8f};
    board.fill(ellipseShape(h.x, h.y, home.width * 0.5f, home.height * 0.2f, 48), withAlpha(darker(colour, 0.3f), 0.6f));
}

// The ArtRandom stream of a world's dots, and the dots themselves.
constexpr int boardDotCount = 260;
struct Dot {
    float x, y, r, alpha;
};
Dot nextDot(ArtRandom& scatter)
{
    Dot d{};
    d.x = scatter.range(0, referenceCanvasWidth);
    d.y = scatter.range(0, referenceCanvasHeight);
    d.r = scatter.range(2, 9);
    d.alpha = scatter.range(0.1f, 0.35f);
    return d;
}

Canvas referenceBoard(int world)
{
    WorldPalette p = worldPalette(world);
    Canvas board(referenceCanvasPixelWidth, referenceCanvasPixelHeight);
    board.verticalGradient(0, referenceCanvasHeight, p.skyTop, p.skyBottom);
    ArtRandom scatter(unsigned(world + 1));
    for (int i = 0; i < boardDotCount; ++i) {
        const Dot d = nextDot(scatter);
        board.fill(ellipseShape(d.x, d.y, d.r, d.r, 12), withAlpha(p.accent, d.alpha));
    }
    drawWorldMotif(board, world);
    // The island in the middle where the homes stand.
    board.fill(ellipseShape(1024, 700, 620, 360, 96), withAlpha(darker(p.ground, 0.4f), 0.8f));
    board.fill(ellipseShape(1024, 680, 600, 340, 96), p.ground);
    board.outline(ellipseShape(1024, 680, 600, 340, 96), 8, p.groundEdge);
    for (int ring = 0; ring < 4; ++ring)
        board.outline(ellipseShape(1024, 680, 140.f + ring * 110, 80.f + ring * 62, 72), 3,
                      withAlpha(p.groundEdge, 0.25f));
    board.fill(starShape(1024, 660, 70, 30, 8, pi / 8), withAlpha(p.accent, 0.5f));
    for (int r = 0; r < 4; ++r)
        drawRoute(board, r);
    for (int r = 0; r < 4; ++r)
        drawFurnitureSpots(board, world, r);
    return board;
}

// The board's ground below the reference canvas, `rows` high: the bottom's
// colour, dots as thick as above (the board's own that cross its bottom
// finished), and the two lower routes coming in from below on the lines
// through their corners. Drawn on its own so the board above keeps its pixels.
Canvas boardFoot(int world, int rows)
{
    WorldPalette p = worldPalette(world);
    Canvas foot(referenceCanvasPixelWidth, rows);
    foot.verticalGradient(-referenceCanvasHeight, 0, p.skyTop, p.skyBottom);
    const float top = referenceCanvasHeight;
    ArtRandom scatter(unsigned(world + 1));
    for (int i = 0; i < boardDotCount; ++i) {
        const Dot d = nextDot(scatter);
        if (d.y + d.r > top) foot.fill(ellipseShape(d.x, d.y - top, d.r, d.r, 12), withAlpha(p.accent, d.alpha));
    }
    ArtRandom footScatter(unsigned(world + 101));
    for (int i = 0; i < rows * boardDotCount / referenceCanvasPixelHeight; ++i) {
        Dot d = nextDot(footScatter);
        d.y = d.r + (d.y / referenceCanvasHeight) * (float(rows) - d.r);
        foot.fill(ellipseShape(d.x, d.y, d.r, d.r, 12), withAlpha(p.accent, d.alpha));
    }
    for (int r = 2; r < 4; ++r) {
        const Point corner = routeCorner(r), stop = routeStops(r)[0];
        const float along = (float(rows) + 40) / (corner.y - stop.y);
        const Point below{corner.x + (corner.x - stop.x) * along, corner.y + float(rows) + 40};
        routeLine(foot, r, {below.x, below.y - top}, {stop.x, stop.y - top});
    }
    return foot;
}

} // namespace

void writeBoards(FolderOutput& out)
{
    for (int w = 0; w < 4; ++w) {
        Canvas board = referenceBoard(w);
        for (const ResolutionVariantRow& v : resolutionVariants) {
            std::string name = "plateau_" + std::to_string(w) + "_" + v.name + ".jpg";
            const int footRows = v.offset + v.band - referenceCanvasPixelHeight;
            if (v.width == referenceCanvasPixelWidth && v.offset == 0 && footRows > 0) {
                Canvas tall(referenceCanvasPixelWidth, referenceCanvasPixelHeight + footRows);
                tall.draw(board, 0, 0);
                tall.draw(boardFoot(w, footRows), 0, referenceCanvasPixelHeight);
                out.save(tall, name);
            } else if (v.width == referenceCanvasPixelWidth)
                out.save(board, name);
            else
                out.save(board.resampled(0, float(v.offset), referenceCanvasWidth, float(v.band), v.width, v.height), name);
        }
    }
}

Canvas boardPicture(int world)
{
    return referenceBoard(world);
}
