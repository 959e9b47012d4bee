// The level frame's events: what the step does itself, what it leaves to the
// window (cursor, leaving the level) and which events it leaves unread.
#include "board/tutorial_layout.h"
#include "sim/game_rig.h"
#include "app/level_display.h"

#include <gtest/gtest.h>

namespace {

LevelFrameInput withEvents(std::vector<sf::Event> events)
{
    LevelFrameInput input;
    input.frameTime = rigFrameTime;
    input.events = std::move(events);
    return input;
}

// Frames until the pause or results panel has finished sliding.
void settlePanel(GameRig& rig)
{
    for (int f = 0; f < 600 && rig.game.view.panel.sliding(); ++f)
        rig.frame(Keys{});
    ASSERT_FALSE(rig.game.view.panel.sliding());
}

} // namespace

TEST(LevelFrame, EscapePausesThenLeavesAndLeavesTheRestUnread)
{
    GameRig rig(1, false);
    rig.frame(Keys{});

    LevelFrameOutcome outcome = rig.step(withEvents({keyPress(sf::Keyboard::Escape)}));
    EXPECT_TRUE(rig.game.view.panel.shown);
    EXPECT_TRUE(rig.game.paused);
    EXPECT_EQ(outcome.cursor, MouseCursor::Shown);
    EXPECT_EQ(outcome.leave, LevelLeave::Stay);
    settlePanel(rig);

    // Once the panel rests, Escape leaves the level.
    const float played = rig.game.totalTime;
    outcome = rig.step(withEvents({keyPress(sf::Keyboard::Escape), keyPress(sf::Keyboard::Space)}));
    EXPECT_EQ(outcome.leave, LevelLeave::WithResult);
    EXPECT_EQ(outcome.eventsRead, 1u);   // Space is the menu's
    EXPECT_EQ(rig.game.totalTime, played);   // no frame work after leaving
}

// Once the pause panel has gone, the board stays still for the count (3, 2, 1,
// a tick on each; grab keys do nothing), then play goes on; Escape during the
// count brings the panel back and the count starts over after it.
TEST(LevelFrame, AfterThePausePanelACountThenPlayGoesOn)
{
    GameRig rig(1, false);
    for (int f = 0; f < 120; ++f) rig.frame(Keys{});
    rig.step(withEvents({keyPress(sf::Keyboard::Space)}));
    settlePanel(rig);

    for (bool again : {false, true}) {
        SCOPED_TRACE(again ? "after a second pause" : "after the first pause");
        rig.step(withEvents({keyPress(sf::Keyboard::Space)}));
        settlePanel(rig);
        ASSERT_FALSE(rig.game.view.panel.shown);

        const float played = rig.game.totalTime;
        const float beat = rig.game.routes[0].beatTimer;
        LevelFrameInput still = withEvents({});
        still.keysHeld = {true, true, true, true};
        std::vector<int> numbers, ticks;
        int frames = 0;
        for (; frames < 600 && rig.game.paused; ++frames) {
            const LevelFrameOutcome outcome = rig.step(still);
            if (outcome.countInTick) ticks.push_back(rig.game.view.countInNumber());
            if (rig.game.view.countingIn() && (numbers.empty() || numbers.back() != rig.game.view.countInNumber()))
                numbers.push_back(rig.game.view.countInNumber());
            if (frames == 0) {
                EXPECT_EQ(outcome.cursor, MouseCursor::Hidden);
            }
            if (!rig.game.paused) break;
            EXPECT_EQ(rig.game.totalTime, played);
            EXPECT_EQ(rig.game.routes[0].beatTimer, beat);
            for (const Route& route : rig.game.routes) EXPECT_EQ(route.grabState, GrabState::Idle);
        }
        EXPECT_EQ(numbers, (std::vector<int>{3, 2, 1}));
        EXPECT_EQ(ticks, numbers);
        EXPECT_NEAR(frames * rigFrameTime, countInSeconds, 2 * rigFrameTime);
        // Play goes on in the frame the count ends.
        EXPECT_GT(rig.game.totalTime, played);

        if (!again) {
            // A pause during the count: the panel again, no count while it shows.
            rig.step(withEvents({keyPress(sf::Keyboard::Space)}));
            settlePanel(rig);
            for (int f = 0; f < 30; ++f) rig.step(withEvents({}));
            EXPECT_TRUE(rig.game.view.panel.shown);
            rig.step(withEvents({keyPress(sf::Keyboard::Space)}));
            settlePanel(rig);
            for (int f = 0; f < 20; ++f) rig.step(withEvents({}));
            ASSERT_TRUE(rig.game.view.countingIn());
            rig.step(withEvents({keyPress(sf::Keyboard::Escape)}));
            EXPECT_TRUE(rig.game.view.panel.shown);
            EXPECT_FALSE(rig.game.view.countingIn());
            EXPECT_TRUE(rig.game.paused);
            settlePanel(rig);
        }
    }
}

TEST(LevelFrame, WithoutTheFocusKeysGrabNothingAndPlayPauses)
{
    // In play, in the tutorial, and while the player is resuming (the panel
    // closing): keys held for another window never close a grab hand, and a
    // level in play pauses as soon as its panel may move.
    struct Case {
        const char* what;
        bool tutorial;
        bool resuming;
        bool pauses;
    };
    const Case cases[] = {
        {"normal play", false, false, true},
        {"while resuming", false, true, true},
        {"tutorial", true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameRig rig(1, false, 1, c.tutorial);
        rig.frame(Keys{});
        if (c.resuming) {
            rig.step(withEvents({keyPress(sf::Keyboard::Space)}));
            settlePanel(rig);
            rig.step(withEvents({keyPress(sf::Keyboard::Space)}));
            ASSERT_TRUE(rig.game.view.panel.closing);
        }
        LevelFrameInput input = withEvents({});
        input.focused = false;
        input.keysHeld = {true, true, true, true};
        input.finishChord = true;
        for (int f = 0; f < 240; ++f) {
            const LevelFrameOutcome outcome = rig.step(input);
            for (const Route& route : rig.game.routes) ASSERT_EQ(route.grabState, GrabState::Idle) << "frame " << f;
            EXPECT_EQ(outcome.leave, LevelLeave::Stay);
        }
        EXPECT_FALSE(rig.game.finishRequested);
        EXPECT_EQ(rig.game.view.panel.shown, c.pauses);
        EXPECT_EQ(rig.game.paused, c.pauses);
        if (!c.pauses) continue;
        // The focus back, the level stays paused until the player resumes it.
        input.focused = true;
        rig.step(input);
        EXPECT_TRUE(rig.game.view.panel.shown);
    }
}

TEST(LevelFrame, ResultsKeysRestartOrGoBackToTheWorldList)
{
    struct Case {
        sf::Keyboard::Key key;
        LevelLeave leave;
        MouseCursor cursor;
        ScreenNumber screen;
        const char* logLine;
    };
    const Case cases[] = {
        {sf::Keyboard::Space, LevelLeave::Stay, MouseCursor::Hidden, NormalPlay, "on recommence\n"},
        {sf::Keyboard::Escape, LevelLeave::ToWorldList, MouseCursor::Unchanged, Results,
         "pressed esc game_end exiting\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.logLine);
        GameRig rig(1, false);
        showLevelScreen(rig.game, rig.iface, LevelScreen::Results);
        const LevelFrameOutcome outcome = rig.step(withEvents({keyPress(c.key)}));
        EXPECT_EQ(outcome.leave, c.leave);
        EXPECT_EQ(rig.iface.screen, c.screen);
        EXPECT_NE(rig.logText().find(c.logLine), std::string::npos);
        EXPECT_EQ(outcome.cursor, c.cursor);
    }
}

TEST(LevelFrame, ARestartedLevelHasItsDroneAgain)
{
    // A finished level: its first catch faded the drone out long ago.
    GameRig rig(1, false);
    rig.game.fadeOutDrone();
    for (int f = 0; f < 60; ++f) rig.frame(Keys{});
    ASSERT_FALSE(rig.game.droneHeard());
    showLevelScreen(rig.game, rig.iface, LevelScreen::Results);

    rig.step(withEvents({keyPress(sf::Keyboard::Space)}));
    EXPECT_TRUE(rig.game.droneOn);
    EXPECT_EQ(rig.game.drones[rig.game.currentDrone].getStatus(), sf::SoundSource::Playing);
}

TEST(LevelFrame, EscapeLeavesTheTutorialWithoutStartingTheLevel)
{
    // At the first words, on a rule and on "Well done!" once read, where any
    // other key would send a creature, turn the rule or start the level.
    for (const int step : {0, tutorialFirstRuleStep, tutorialWellDoneStep}) {
        SCOPED_TRACE(step);
        GameRig rig(0, false, 1, true);
        rig.iface.tutorial.tutorialStep = step;
        rig.tutorialGate.open(rig.game.totalTime - tutorialStartDelay);
        const std::string logBefore = rig.logText();

        const LevelFrameOutcome outcome = rig.step(withEvents({keyPress(sf::Keyboard::Escape)}));
        EXPECT_EQ(outcome.leave, LevelLeave::ToWorldList);
        EXPECT_EQ(rig.iface.screen, Tutorial);
        EXPECT_EQ(rig.iface.tutorial.tutorialStep, step);
        EXPECT_FALSE(rig.game.routes[3].tutorialRequest);
        EXPECT_EQ(rig.logText(), logBefore);
    }
}

TEST(LevelFrame, TheTutorialsRulesTurnAKeyEachOnceReadThenTheLevelStarts)
{
    GameRig rig(0, false, 1, true);
    rig.iface.tutorial.tutorialStep = 3;
    for (const int route : {1, 2}) rig.game.routes[route].tutorialResult = TutorialResult::Caught;
    rig.frame(Keys{});
    ASSERT_EQ(rig.iface.tutorial.tutorialStep, tutorialFirstRuleStep);
    EXPECT_NE(rig.logText().find("tutorial step " + std::to_string(tutorialFirstRuleStep) + "\n"), std::string::npos);

    // Each page: a key too soon is said and changes nothing; a key once read turns it.
    for (int step = tutorialFirstRuleStep; step <= tutorialWellDoneStep; ++step) {
        SCOPED_TRACE(step);
        ASSERT_EQ(rig.iface.tutorial.tutorialStep, step);
        const std::string tooSoon = step == tutorialWellDoneStep ? "too soon after well done\n" : "too soon after a rule\n";
        rig.step(withEvents({keyPress(sf::Keyboard::A)}));
        EXPECT_EQ(rig.iface.tutorial.tutorialStep, step);
        EXPECT_EQ(rig.logText().substr(rig.logText().size() - tooSoon.size()), tooSoon);
        while (!rig.tutorialGate.keyStarts(rig.game.totalTime)) rig.frame(Keys{});
        rig.step(withEvents({keyPress(sf::Keyboard::A)}));
        if (step + 1 < tutorialWellDoneStep) {
            EXPECT_NE(rig.logText().find("tutorial step " + std::to_string(step + 1) + "\n"), std::string::npos);
        } else if (step + 1 == tutorialWellDoneStep) {
            EXPECT_NE(rig.logText().find("well done shown\n"), std::string::npos);
        }
    }
    EXPECT_EQ(rig.iface.screen, NormalPlay);
    EXPECT_NE(rig.logText().find("start !\n"), std::string::npos);
}

TEST(LevelFrame, ATutorialMissShowsWhyAndSendsAnotherCreature)
{
    struct Case {
        TutorialResult result;
        int flash;
    };
    const Case cases[] = {
        {TutorialResult::Early, TutorialFlashEarly},
        {TutorialResult::Late, TutorialFlashLate},
        {TutorialResult::Landed, NoTutorialFlash},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.result));
        GameRig rig(1, false, 1, true);
        Route& route = rig.game.routes[1];
        route.tutorialResult = c.result;
        rig.frame(Keys{});
        EXPECT_EQ(rig.iface.tutorial.tutorialFlash, c.flash);
        EXPECT_EQ(route.tutorialResult, TutorialResult::None);
        EXPECT_TRUE(route.tutorialRequest || !route.particles.empty());
    }
}
