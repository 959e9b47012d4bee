#pragma once
// What stands on a world's board, as rectangles in reference pixels: the
// creature lanes with the creatures hopping on them, the landing pads, the grab
// domes (hands), the homes and the gauges. Words and decoration keep off them.
#include "board/reference_canvas.h"
#include <vector>

enum class ObstacleKind { Lane, Pad, Dome, Home, Gauge };

struct BoardObstacle {
    ObstacleKind kind;
    int route;
    ReferenceBox rect;
};

std::vector<BoardObstacle> boardObstacles(int world);
// True when the rectangle touches none of the world's obstacles.
bool clearOfBoard(int world, const ReferenceBox& rect);
