#pragma once
// What the level shows: the HUD's score and clocks, the final-stage banner,
// the grab hint and the pause/results panel. The Game and the level frame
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

    LevelPanel panel;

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
