#pragma once
// Where the menus' pointer targets stand, in reference pixels of the 2048 x 1536
// canvas: the pointer tests of the game, the menu pictures of the asset
// generator and the end-to-end tests (through the table dump) all read them here.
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
// Reference y of the top of each list's picture (the label drawn over the panel).
constexpr float normalListTop = 171;
constexpr float exploreListTop = 156;

// The reset box on the first making-of page. Its y is measured on the slide,
// which spans the window's width and sits a letterbox above the window's top.
struct ReferenceBox {
    float left, top, width, height;
};
constexpr ReferenceBox resetRecordsBox = {1309, 504, 56, 34};

// The pause and results panel's two buttons (left, then right), in reference
// pixels of the panel as it stands when fully down.
constexpr std::array<ReferenceBox, 2> panelButtons = {{{242, 165, 279, 372}, {1524, 165, 344, 372}}};
// The panel's light box between them: the result line, or the keys while paused.
constexpr ReferenceBox panelTextBox = {560, 600, 928, 220};

// Where the volume icon's frames are placed on the first making-of page (each
// frame's own offset is added, see interfaceRows); the page is drawn around it.
struct ReferenceSpot {
    float x, y;
};
constexpr ReferenceSpot volumeIconAt = {1267, 945};
