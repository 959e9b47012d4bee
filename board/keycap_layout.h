#pragma once
// The keycaps that name each route's key on the board, in reference pixels of
// the board (top-left corners). Each stands clear of every lane, pad, dome, home
// and gauge of every world.
#include "board/reference_canvas.h"
#include <array>

// The small keycap by each route's grab hand.
constexpr float boardKeycapSize = 72.0f;
constexpr std::array<ReferenceBox, 4> boardKeycaps = {{
    {712, 423, boardKeycapSize, boardKeycapSize},
    {1308, 407, boardKeycapSize, boardKeycapSize},
    {1516, 715, boardKeycapSize, boardKeycapSize},
    {424, 707, boardKeycapSize, boardKeycapSize},
}};

// The large keycap the game draws beside each route's lane while a tutorial
// step about the route is shown (with the bound key's name), clear of every
// lane and of the step box: the left routes' keys at the left edge, top route
// above, the right ones at the right edge, away from where the creatures hop in.
constexpr float tutorialKeycapSize = 112.0f;
constexpr std::array<ReferenceBox, 4> tutorialKeycaps = {{
    {8, 560, tutorialKeycapSize, tutorialKeycapSize},
    {1920, 566, tutorialKeycapSize, tutorialKeycapSize},
    {1792, 694, tutorialKeycapSize, tutorialKeycapSize},
    {132, 694, tutorialKeycapSize, tutorialKeycapSize},
}};
