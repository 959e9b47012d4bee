#pragma once
// Where the tutorial's words and keys stand on the board, in reference pixels
// of the 2048 x 1536 board. The generator draws each picture at its size and
// the game places it by the same numbers, so nothing of it can lie on a lane,
// pad, dome, home or gauge of any world.
#include "board/board_rect.h"
#include <array>

// graphs/Tuto/tut<k>.png: steps 0 to 3, "Well done!", "Too early!", "Too late!".
// (tut7 is the final stage's banner, placed by the interface.)
constexpr int tutorialPictureCount = 7;
constexpr int tutorialWellDone = 4;
constexpr int tutorialTooEarly = 5;
constexpr int tutorialTooLate = 6;

// Every step speaks from the band above the top pads, which no lane crosses
// (leaving its right end to the dusk's moon); the flashed hints from the pocket
// below the island, between the bottom gauges.
constexpr BoardRect tutorialStepBox = {392, 182, 1200, 144};
constexpr BoardRect tutorialHintBox = {850, 1040, 340, 110};
// Room left around a box inside its picture, so its outline and shadow stay whole.
constexpr float tutorialPictureMargin = 16.0f;

constexpr BoardRect tutorialBoxOf(int picture)
{
    return picture >= tutorialTooEarly ? tutorialHintBox : tutorialStepBox;
}
// The picture's rectangle on the board.
constexpr BoardRect tutorialPictureRect(int picture)
{
    return tutorialBoxOf(picture).grown(tutorialPictureMargin);
}

// The large keycap the game draws beside each route's lane while its step is
// shown (with the bound key's name), clear of every lane and of the step box:
// the left routes' keys at the left edge, top route above, the right ones at
// the right edge, away from where the creatures hop in.
constexpr float tutorialKeycapSize = 112.0f;
constexpr std::array<BoardRect, 4> tutorialKeycaps = {{
    {8, 560, tutorialKeycapSize, tutorialKeycapSize},
    {1920, 566, tutorialKeycapSize, tutorialKeycapSize},
    {1792, 694, tutorialKeycapSize, tutorialKeycapSize},
    {132, 694, tutorialKeycapSize, tutorialKeycapSize},
}};

// Whether a tutorial step shows a route's key: step 1 PYRAM, 2 CUBES, 3 CITRUS and DODEC.
constexpr bool tutorialStepShowsRoute(int step, int route)
{
    return (step == 1 && route == 3) || (step == 2 && route == 0) || (step == 3 && (route == 1 || route == 2));
}
