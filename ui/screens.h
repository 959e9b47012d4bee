#pragma once
// The screen numbers: the main loop's state, and what the interface draws.
// (6 is never used.)
enum ScreenNumber : int {
    MainMenu = 0,
    WorldSelect = 1,
    MakingOf = 2,
    NormalPlay = 3,
    ExplorePlay = 4,
    Results = 5,
    Tutorial = 7,
};
