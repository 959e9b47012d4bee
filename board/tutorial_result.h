#pragma once
// What became of a route's last tutorial creature (Route::tutorialResult),
// until the tutorial reads it and sends another.
enum class TutorialResult : int {
    Late = -3,     // grabbed too late
    Early = -2,    // grabbed too early
    Landed = -1,   // nobody grabbed it
    None = 0,      // nothing to report
    Caught = 1,    // caught in time
};

// A creature's grab result below 1 (0 landed, -1 early, -2 late) as a tutorial miss.
constexpr TutorialResult tutorialMiss(int grabResult)
{
    switch (grabResult) {
    case -1: return TutorialResult::Early;
    case -2: return TutorialResult::Late;
    default: return TutorialResult::Landed;
    }
}

constexpr bool isTutorialMiss(TutorialResult result)
{
    return result == TutorialResult::Late || result == TutorialResult::Early || result == TutorialResult::Landed;
}
