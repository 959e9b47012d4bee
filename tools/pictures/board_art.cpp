// graphs/Board/plateau_<world>_<variant>.jpg: the board of each world, drawn
// once on the 2048 x 1536 reference canvas and cut to each variant's band.
#include "board/anim_tables.h"
#include "board/art_rows.h"
#include "tools/pictures/palette.h"
#include "tools/pictures/picture_folders.h"

#include <cmath>
#include <string>

namespace {

constexpr float pi = 3.14159265358979f;

// Creature paths, as the creatures walk them (reference pixels).
const Point routeStep[4] = {{179, 72}, {-177, 71.8f}, {-203, -81.5f}, {200, -76}};
const Point routeEnd[4] = {{359, 348}, {1347, 321}, {1362, 717}, {365, 730}};
const Point landingPoint[4] = {{547, 397}, {1088, 410}, {1049, 557}, {549, 549}};
const int landingEnding[4] = {1, 2, 3, 3};
const Point grabBase[4] = {{617, 504}, {1328, 504}, {1345, 794}, {602, 794}};
const Point gaugeBase[4] = {{597, 633}, {1355, 632}, {1211, 872}, {726, 880}};
const Point gaugeDelta[4] = {{-60, -25}, {59.2f, -24.5f}, {69, 27.5f}, {-68.8f, 27}};
const Point homeBase[4][4] = {
    {{692, 546}, {1116, 539}, {1118, 749}, {691, 755}},
    {{700, 544}, {1123, 542}, {1125, 763}, {699, 759}},
    {{693, 545}, {1116, 542}, {1121, 754}, {692, 752}},
    {{696, 541}, {1117, 537}, {1124, 760}, {699, 757}},
};

// Where a frame stands on the ground: the middle of its bottom edge.
Point feet(const ArtRow& row, Point base)
{
    return {base.x + row.x + row.width / 2.f, base.y + row.y + row.height};
}

void drawRoute(Canvas& board, int r)
{
    Rgba colour = routeColour(r);
    const ArtRow* rows = creatureRows[r];
    Point base{routeEnd[r].x - 2 * routeStep[r].x, routeEnd[r].y - 2 * routeStep[r].y};
    Point stops[4];
    for (int hop = 0; hop < 3; ++hop)
        stops[hop] = feet(rows[0], {base.x + hop * routeStep[r].x, base.y + hop * routeStep[r].y});
    stops[3] = feet(rows[specialFirstRow[r][landingEnding[r]] + specialLeadIn], landingPoint[r]);

    // From the corner, through every hop, to the landing spot.
    Point corner{r == 0 || r == 3 ? 0.f : 2048.f, r < 2 ? 0.f : 1536.f};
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
    for (int i = 0; i < 11; ++i) {
        const ArtRow& row = gaugeRows[gaugeFirstRow[r] + i * 3];
        float x = gaugeBase[r].x + gaugeDelta[r].x * i + row.x, y = gaugeBase[r].y + gaugeDelta[r].y * i + row.y;
        float cx = x + row.width / 2.f, cy = y + row.height / 2.f;
        board.fill(roundRectShape(cx - row.width * 0.28f, cy - row.height * 0.3f, row.width * 0.56f,
                                  row.height * 0.6f, 14),
                   withAlpha(darker(colour, 0.7f), 0.5f));
    }
    // Grab hand spot.
    const ArtRow& hand = grabHandRows[world][r][0];
    Point g{grabBase[r].x + hand.x + hand.width / 2.f, grabBase[r].y + hand.y + hand.height / 2.f};
    board.fill(ellipseShape(g.x, g.y, 58, 46, 40), withAlpha(rgb(255, 255, 255), 0.18f));
    board.outline(ellipseShape(g.x, g.y, 58, 46, 40), 5, withAlpha(colour, 0.8f));
    // Home spot, under the home sprite.
    const ArtRow& home = homeRows[world][r][0];
    Point h{homeBase[world][r].x + home.x + home.width / 2.f, homeBase[world][r].y + home.y + home.height * 0.8f};
    board.fill(ellipseShape(h.x, h.y, home.width * 0.5f, home.height * 0.2f, 48), withAlpha(darker(colour, 0.3f), 0.6f));
}

Canvas referenceBoard(int world)
{
    WorldPalette p = worldPalette(world);
    Canvas board(2048, 1536);
    board.verticalGradient(0, 1536, p.skyTop, p.skyBottom);
    ArtRandom scatter(unsigned(world + 1));
    for (int i = 0; i < 260; ++i) {
        float x = scatter.range(0, 2048), y = scatter.range(0, 1536), r = scatter.range(2, 9);
        board.fill(ellipseShape(x, y, r, r, 12), withAlpha(p.accent, scatter.range(0.1f, 0.35f)));
    }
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
    struct Variant {
        const char* name;
        int offset, band, width, height;
    };
    const Variant variants[3] = {{"1600_900", 171, 1152, 1600, 900},
                                 {"1600_1000", 101, 1280, 1600, 1000},
                                 {"2048_1536", 0, 1536, 2048, 1536}};
    for (int w = 0; w < 4; ++w) {
        Canvas board = referenceBoard(w);
        for (const Variant& v : variants) {
            std::string name = "plateau_" + std::to_string(w) + "_" + v.name + ".jpg";
            if (v.width == 2048)
                out.save(board, name);
            else
                out.save(board.resampled(0, float(v.offset), 2048, float(v.band), v.width, v.height), name);
        }
    }
}

Canvas boardPicture(int world)
{
    return referenceBoard(world);
}
