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
// graphs/Tuto/rule<k>.png: the rules read after the catches, one a step (what
// the faces say, the gauges and the final stage, what a miss does).
constexpr int tutorialRuleCount = 3;

// The tutorial's steps: the opening words (0), a catch on each route in turn
// (1 to 3), the rules one by one, then "Well done!". A key turns a rule or
// starts the level once its words have been on screen a moment.
constexpr int tutorialFirstRuleStep = 4;
constexpr int tutorialWellDoneStep = tutorialFirstRuleStep + tutorialRuleCount;
constexpr bool tutorialStepIsRule(int step)
{
    return step >= tutorialFirstRuleStep && step < tutorialWellDoneStep;
}

// Every step speaks from the band above the top pads, which no lane crosses
// (leaving its right end to the dusk's moon); the flashed hints from the pocket
// below the island, between the bottom gauges.
constexpr ReferenceBox tutorialStepBox = {392, 182, 1200, 144};
constexpr ReferenceBox tutorialHintBox = {850, 1040, 340, 110};
// Room left around a box inside its picture, so its outline and shadow stay whole.
constexpr float tutorialPictureMargin = 16.0f;

// The pictures as the game holds them: tut0 to tut6, then the rules.
constexpr int tutorialHeldPictures = tutorialPictureCount + tutorialRuleCount;
constexpr int tutorialRulePicture(int rule)
{
    return tutorialPictureCount + rule;
}
// The picture a step shows.
constexpr int tutorialPictureOfStep(int step)
{
    if (tutorialStepIsRule(step)) return tutorialRulePicture(step - tutorialFirstRuleStep);
    return step >= tutorialWellDoneStep ? tutorialWellDone : step;
}
// Only the flashed hints stand in the pocket below the island.
constexpr ReferenceBox tutorialBoxOf(int picture)
{
    return picture == tutorialTooEarly || picture == tutorialTooLate ? tutorialHintBox : tutorialStepBox;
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
