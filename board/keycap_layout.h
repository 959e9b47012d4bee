#pragma once
// The small keycap by each route's grab hand that names the route's key on the
// board, in reference pixels of the 2048 x 1536 board (top-left corners). Each
// stands clear of every lane, pad, dome, home and gauge of every world.
#include "board/board_rect.h"
#include <array>

constexpr float boardKeycapSize = 72.0f;
constexpr std::array<BoardRect, 4> boardKeycaps = {{
    {712, 423, boardKeycapSize, boardKeycapSize},
    {1308, 407, boardKeycapSize, boardKeycapSize},
    {1516, 715, boardKeycapSize, boardKeycapSize},
    {424, 707, boardKeycapSize, boardKeycapSize},
}};
