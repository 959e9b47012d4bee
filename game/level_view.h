#pragma once
#include "board/grab_tally.h"

#include <array>
// What the level shows: the HUD's score and clocks, the final-stage banner,
// the grab hint, the feedback on the player's grabs and the pause/results panel. The Game and the level frame
// step write it; the interface only reads it to draw.

// Which of the level's screens is up. The Game plays its stages only in
// normal and explore play.
enum class LevelScreen { None, Tutorial, NormalPlay, ExplorePlay, Results };

// The one panel of a level: the pause panel during play, the results panel
// once the level is over. It slides down to open and back up to close; while
// it closes it still counts as shown.
struct LevelPanel {
    bool shown = false;
    bool opening = false;
    bool closing = false;
    bool moved = false;   // a slide has ended
    bool sliding() const { return opening || closing; }
};

// After the pause panel has closed, the board stays still for a count (3, 2,
// 1, a tick on each); the music and the creatures go on together at its end.
constexpr float countInSeconds = 1.5f;
constexpr int countInCounts = 3;

struct LevelView {
    LevelScreen screen = LevelScreen::None;

    // The HUD line: the score in normal mode, the running clock in explore
    // mode; under it, once the final stage counts down, the seconds left.
    bool clockShown = false;
    int score = 0;
    float clock = 0.0f;
    bool countdownShown = false;
    int countdown = 0;
    // Raised whenever one of the HUD numbers above changes.
    unsigned hudChanges = 0;

    // The score and countdown come up once the final stage has begun (the
    // explore clock is up from the start); hudRiseRequested asks for the rise.
    bool finalStageShown = false;
    bool hudRiseRequested = false;
    bool bannerVisible = false;

    // Until the player's first grab of the run the explore label of the main
    // menu stays faint.
    bool grabHint = true;

    // How the player is doing: each route's grabs and outcomes so far (the
    // route's mark at its pad, the results panel's breakdown), the routes that
    // stand where the final stage asks, and the catches in time in a row.
    std::array<GrabTally, 4> tallies{};
    std::array<GrabMark, 4> grabMarks{};
    std::array<int, 4> gaugeLevels{};
    int routesReady = 0;
    int streak = 0;
    int bestStreak = 0;
    GrabTally runTally() const
    {
        GrabTally sum;
        for (const GrabTally& tally : tallies) sum += tally;
        return sum;
    }

    LevelPanel panel;

    // The count before play goes on after a pause; 0 when none runs.
    float countInLeft = 0.0f;
    bool countingIn() const { return countInLeft > 0.0f; }
    // The number on the board: 3, 2, 1 (0 when no count runs).
    int countInNumber() const
    {
        if (!countingIn()) return 0;
        const float count = countInSeconds / static_cast<float>(countInCounts);
        int number = 1;
        while (number < countInCounts && countInLeft > count * static_cast<float>(number)) ++number;
        return number;
    }
    void startCountIn() { countInLeft = countInSeconds; }
    void stopCountIn() { countInLeft = 0.0f; }
    // On by a frame; true when a new number came up.
    bool advanceCountIn(float dt)
    {
        const int before = countInNumber();
        countInLeft = countInLeft > dt ? countInLeft - dt : 0.0f;
        return countingIn() && countInNumber() != before;
    }

    // A new attempt: the HUD starts over; the run's grab hint stays as it is.
    void startSession(bool explore)
    {
        clockShown = explore;
        score = 0;
        clock = 0.0f;
        countdownShown = false;
        countdown = 0;
        ++hudChanges;
        finalStageShown = false;
        bannerVisible = false;
        tallies = {};
        grabMarks = {};
        gaugeLevels = {};
        routesReady = 0;
        streak = 0;
        bestStreak = 0;
        countInLeft = 0.0f;
        // The explore clock rises in at once; the score waits for the final stage.
        if (explore) hudRiseRequested = true;
    }
    void showScore(int value)
    {
        score = value;
        ++hudChanges;
    }
    void showClock(float seconds)
    {
        clock = seconds;
        ++hudChanges;
    }
    void showCountdown(int seconds)
    {
        countdownShown = true;
        countdown = seconds;
        ++hudChanges;
    }
};
