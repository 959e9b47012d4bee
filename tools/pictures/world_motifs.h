#pragma once
// Each world's own decoration around the lanes: dusk a moon and stars, frost
// ice and snow, dunes sand ridges, the lagoon waves and bubbles.
#include "tools/pictures/canvas.h"

// Draws on the reference board (the reference canvas), only where no lane, pad, dome, home
// or gauge of the world can be, and off the island.
void drawWorldMotif(Canvas& board, int world);
