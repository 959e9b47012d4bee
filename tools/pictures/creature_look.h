#pragma once
// How a creature of each route looks: cubes, citrus slices, dodecahedra and
// pyramids, drawn to fill a frame rectangle so the sheet rows give the squash
// and stretch of a hop.
#include "tools/pictures/canvas.h"

struct CreaturePose {
    float turn = 0;          // radians
    float fill = 1;          // share of the frame the body takes (centred, feet down)
    float flatten = 1;       // 1 = as tall as the frame, smaller = squashed to the ground
    float alpha = 1;
    float shade = 0;         // > 0 lighter, < 0 greyer
    bool eyesClosed = false;
};

// Draws the creature of `route` into the whole of `frame`.
void drawCreature(Canvas& frame, int route, const CreaturePose& pose);
