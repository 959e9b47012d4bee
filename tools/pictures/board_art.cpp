// graphs/Board/plateau_<world>_<variant>.jpg: the board of each world, drawn
// once on the reference canvas and cut to each variant's band.
#include "board/anim_tables.h"
#include "board/art_rows.h"
#include "board/resolution_variants.h"
#include "board/route_tables.h"
#include "tools/pictures/palette.h"
#include "tools/pictures/picture_folders.h"
#include "tools/pictures/world_motifs.h"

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

void drawRoute(Canvas& board, int r)
{
    Rgba colour = routeColour(r);
    const ArtRow* rows = creatureRows[r];
    const Point step = at(creatureStep[size_t(r)]), end = at(creatureRouteEnd[size_t(r)]);
    Point base{end.x - 2 * step.x, end.y - 2 * step.y};
    Point stops[4];
    for (int hop = 0; hop < 3; ++hop)
        stops[hop] = feet(rows[0], {base.x + hop * step.x, base.y + hop * step.y});
    const int landing = landingEnding[size_t(r)];
    stops[3] = feet(rows[specialFirstRow[size_t(r)][size_t(landing)] + specialLeadIn], at(creatureLanding[size_t(r)]));

    // From the corner, through every hop, to the landing spot.
    Point corner{r == 0 || r == 3 ? 0.f : referenceCanvasWidth, r < 2 ? 0.f : referenceCanvasHeight};
    Point from = corner;
    for (const Point& stop : stops) {
        board.line(from, stop, 34, withAlpha(darker(colour, 0.5f), 0.55f));
        board.line(from, stop, 18, withAlpha(colour, 0.75f));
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

Canvas referenceBoard(int world)
{
    WorldPalette p = worldPalette(world);
    Canvas board(referenceCanvasPixelWidth, referenceCanvasPixelHeight);
    board.verticalGradient(0, referenceCanvasHeight, p.skyTop, p.skyBottom);
    ArtRandom scatter(unsigned(world + 1));
    for (int i = 0; i < 260; ++i) {
        float x = scatter.range(0, referenceCanvasWidth), y = scatter.range(0, referenceCanvasHeight), r = scatter.range(2, 9);
        board.fill(ellipseShape(x, y, r, r, 12), withAlpha(p.accent, scatter.range(0.1f, 0.35f)));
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

} // namespace

void writeBoards(FolderOutput& out)
{
    for (int w = 0; w < 4; ++w) {
        Canvas board = referenceBoard(w);
        for (const ResolutionVariantRow& v : resolutionVariants) {
            std::string name = "plateau_" + std::to_string(w) + "_" + v.name + ".jpg";
            if (v.width == referenceCanvasPixelWidth)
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
