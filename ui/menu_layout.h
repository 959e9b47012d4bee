#pragma once
// Where the menus' pointer targets stand, in reference pixels of the reference
// canvas: the pointer tests of the game, the menu pictures of the asset
// generator and the end-to-end tests (through the table dump) all read them here.
#include "board/reference_canvas.h"
#include "board/route_colours.h"
#include <array>

// Normal world list: the edges of its bands, top to bottom. The first band is
// the tutorial row, the next four the rows of the worlds in rowWorld order.
constexpr std::array<float, 6> normalListEdges = {800, 934, 1060, 1179, 1312, 1440};
// Explore world list: the edges of its four world rows, in rowWorld order.
constexpr std::array<float, 5> exploreListEdges = {860, 1017, 1137, 1278, 1400};
// The margins that lead back to the main menu: at or left of `left`, at or right of `right`.
struct ListMargins {
    float left, right;
};
constexpr ListMargins normalListMargins = {220, 1700};
constexpr ListMargins exploreListMargins = {300, 1850};
// The explore list's row boxes, left and right edge in its picture's pixels. A
// row's best time (or its quiet word) stays `exploreTimeInset` inside them,
// however long its words.
struct RowBoxSpan {
    float left, right;
};
constexpr RowBoxSpan exploreRowBoxes = {8, 1420};
constexpr RowBoxSpan normalRowBoxes = {30, 1670};
constexpr float exploreTimeInset = 16;
// The explore list's picture width: on 5:4 windows it just fits between the back margins.
constexpr float exploreListWidth = 1440;
// The darker back strip on the explore panel's left edge, in reference x.
constexpr float exploreBackStrip = 210;
// Reference y of the top of each list's picture (the label drawn over the panel).
constexpr float normalListTop = 171;
constexpr float exploreListTop = 156;
// How far the normal list's picture stands in from the window's left edge,
// scaled with the labels. The explore list is centred on the paper right of
// its back strip instead (exploreColumnLeft, ui/menu_hit_tests.h).
constexpr float listColumnInset = 179;
// The columns of the rows' values, centred under their headings, in the lists'
// own pixels: the normal list's best scores and the explore list's best times.
// Both are written level with their row's name, quiet words smaller and softer.
constexpr float normalScoreColumn = 1440;
constexpr float exploreTimeColumn = 1130;
constexpr unsigned rowValueLetters = 58;
constexpr unsigned rowQuietLetters = 40;
// On a first run (no world played) the tutorial row says so in its score
// column, warm beside the rows' quiet grey words.
constexpr const char* tutorialHintWords = "new? start here";
constexpr RouteColour tutorialHintColour = {196, 84, 40};
// The key cap in front of each row's name (the digit that starts it), in the lists' pixels.
constexpr float rowKeyLeft = 56, rowKeyWidth = 58, rowKeyHeight = 52;
constexpr float rowTitleLeft = rowKeyLeft + rowKeyWidth + 24;

// The rows of a making-of page that hold its title, lines, pictures, page number
// and arrows: what a 16:9 screen shows of it. The page is fitted so that they
// are always on screen (see makingOfPageFit).
constexpr float makingOfBandTop = 192;
constexpr float makingOfBandBottom = 1344;

// The reset box on the first making-of page, in the page's own pixels.
constexpr ReferenceBox resetRecordsBox = {1309, 504, 56, 34};

// The medallion in the middle of the main menu, a picture of its own drawn over
// the stretched background with one scale for both directions: its size at the
// canvas height (its scale there is the window's height over the canvas's) and
// its centre on the reference canvas, which moves with the background. On windows
// squarer than about 3:2 it keeps to `mostWidthShare` of the window's width
// instead: the side labels stand at shares of the width, and stay clear of it.
struct MedallionLayout {
    float width, height;
    float centreX, centreY;
    float mostWidthShare;
};
constexpr MedallionLayout medallion = {880, 560, 1024, 768, 0.38f};

// The pause and results panel's two buttons (left, then right), in reference
// pixels of the panel as it stands when fully down. The panel is laid over the
// board: on windows wider than the board its reference x follows the board's
// width and left edge (board/board_fit.h), not the window's.
constexpr std::array<ReferenceBox, 2> panelButtons = {{{242, 165, 279, 372}, {1524, 165, 344, 372}}};
// How far the panel stands above the window while hidden: its drawn height.
constexpr float panelDrop = 1122;
// The panel's light box between them: the result line, or the keys while paused.
constexpr ReferenceBox panelTextBox = {560, 600, 928, 220};
// The words on the left button ("QUIT", "MENU") are written across, centred in
// a picture this wide: sized by the window's height, it still fits the button
// on a 5:4 window, where the button is narrowest beside the labels.
constexpr float panelButtonWordWidth = 216;
// The results panel's key hints: one line at the foot of the light box, under
// the result line (picture pixels, centred on the box).
constexpr float resultsKeysWidth = 760, resultsKeysHeight = 64;
constexpr float resultsKeysTop = 748;
// The results breakdown under the result line: each route's grabs and the
// total in a table on the left, the chart of when the grabs came on the right
// (one bar a frame from the landing; the best streak over it).
constexpr ReferenceBox breakdownTable = {130, 846, 1060, 252};
constexpr ReferenceBox breakdownChart = {1290, 846, 620, 252};
constexpr float breakdownLetters = 30;
// The table's first column (the route's name) is this wide; the rest share what is left.
constexpr float breakdownNameColumn = 220;
// The chart's caption above the bars and the zone words under them.
constexpr float breakdownChartCaption = 40;
constexpr float breakdownChartFoot = 36;
// The top of the result line while the panel slides.
constexpr float resultLineTop = 622;
// Where the result line and the HUD's second number end before they move: their
// bottom this far down, in reference pixels.
constexpr float resultLineBottom = 500;

// The HUD under the board: the score text's bottom stands this many window
// pixels above the window's bottom. While the score picture rises, the score
// text and the second number follow this far below its top (reference pixels).
constexpr float hudTextLift = 50;
constexpr float hudRiseTextDrop = 80;
constexpr float hudRiseSubTextDrop = 40;

// Where the volume icon's frames are placed on the first making-of page (each
// frame's own offset is added, see interfaceRows); the page is drawn around it.
constexpr ReferencePoint volumeIconAt = {1267, 945};
