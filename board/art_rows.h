#pragma once
// Where every frame of every sprite sheet is: an offset of the sprite from its
// owner's base position and the rectangle it shows on its sheet, both in
// reference pixels of the board. These rows are the one source for the
// game and for the asset generator that draws the sheets, so the two always agree.
#include "board/anim_tables.h"

#include <array>

struct ArtRow {
    int x, y;                       // offset from the base position
    int left, top, width, height;   // rectangle on the sheet
};

// Creature frames, per route: normal animations first (19 rows each), then the
// 7 endings one after the other (stored frame counts, lead-in included).
// The counts come from the animation tables: more rows do not compile, and a
// missing row shows as an empty frame (the art row tests look for those).
extern const ArtRow creatureRows0[frameRowCount[0]];
extern const ArtRow creatureRows1[frameRowCount[1]];
extern const ArtRow creatureRows2[frameRowCount[2]];
extern const ArtRow creatureRows3[frameRowCount[3]];
extern const std::array<const ArtRow*, 4> creatureRows;

// Grab hand, on the world's button sheet: world x route x (0 open, 1 closed).
extern const ArtRow grabHandRows[4][4][2];
// Home sprite idle frames, on the world's home sheet of the route: world x route x frame (0..8 used).
extern const ArtRow homeRows[4][4][10];
// Gauge segments, on the route's gauge sheet: row = gaugeFirstRow[route] +
// segment * gaugeStateCount + state.
constexpr int gaugeSegmentCount = 11;
constexpr int gaugeStateCount = 3;
constexpr std::array<int, 4> gaugeFirstRow = {0, 40, 82, 121};
constexpr int gaugeRowCount = 154;
extern const ArtRow gaugeRows[gaugeRowCount];
// Volume icon frames on the interface sheet (0..8 used), drawn at reference point (1267, 945).
extern const ArtRow interfaceRows[10];
