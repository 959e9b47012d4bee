#pragma once
// Where the tutorial's words stand on the board, in reference pixels of the
// board (its large keycaps are with the small ones, in board/keycap_layout.h).
// The generator draws each picture at its size and the game places it by the
// same numbers, so nothing of it can lie on a lane, pad, dome, home or gauge of
// any world.
#include "board/reference_canvas.h"

// graphs/Tuto/tut<k>.png: steps 0 to 3, "Well done!", "Too early!", "Too late!".
// (tut7 is the final stage's banner, placed by the interface.)
constexpr int tutorialPictureCount = 7;
constexpr int tutorialWellDone = 4;
constexpr int tutorialTooEarly = 5;
constexpr int tutorialTooLate = 6;

// Every step speaks from the band above the top pads, which no lane crosses
// (leaving its right end to the dusk's moon); the flashed hints from the pocket
// below the island, between the bottom gauges.
constexpr ReferenceBox tutorialStepBox = {392, 182, 1200, 144};
constexpr ReferenceBox tutorialHintBox = {850, 1040, 340, 110};
// Room left around a box inside its picture, so its outline and shadow stay whole.
constexpr float tutorialPictureMargin = 16.0f;

constexpr ReferenceBox tutorialBoxOf(int picture)
{
    return picture >= tutorialTooEarly ? tutorialHintBox : tutorialStepBox;
}
// The picture's rectangle on the board.
constexpr ReferenceBox tutorialPictureRect(int picture)
{
    return tutorialBoxOf(picture).grown(tutorialPictureMargin);
}

// Whether a tutorial step shows a route's key: step 1 PYRAM, 2 CUBES, 3 CITRUS and DODEC.
constexpr bool tutorialStepShowsRoute(int step, int route)
{
    return (step == 1 && route == 3) || (step == 2 && route == 0) || (step == 3 && (route == 1 || route == 2));
}
