#include "app/level_frame.h"

#include "app/level_clocks.h"
#include "app/level_display.h"
#include "app/pointer_events.h"
#include "board/tutorial_layout.h"
#include "game/game.h"
#include "game/tutorial_gate.h"
#include "ui/interface.h"
#include "ui/menu_choices.h"
#include "ui/screens.h"

namespace {

bool isKey(const sf::Event& event, sf::Keyboard::Key key)
{
    return event.type == sf::Event::KeyPressed && event.key.code == key;
}

// A rule of the tutorial, or "Well done!", comes on screen: a key answers it
// only from a moment later.
void showTutorialStep(Game& game, TutorialGate& gate, int step)
{
    gate.open(game.totalTime);
    if (step == tutorialWellDoneStep)
        *game.log << "well done shown" << std::endl;
    else
        *game.log << "tutorial step " << step << std::endl;
}

void pauseLevel(Game& game, LevelFrameOutcome& outcome)
{
    outcome.cursor = MouseCursor::Shown;
    game.pauseSession();
}

void restartLevel(Game& game, Interface& iface, LevelFrameOutcome& outcome)
{
    *game.log << "on recommence" << std::endl;
    outcome.cursor = MouseCursor::Hidden;
    outcome.restarted = true;
    game.initRoutes();
    // The new attempt's board is silent until its first catch, as at the level
    // start: its drone plays meanwhile (the last attempt's catches stopped it).
    game.startDrone();
    showLevelScreen(game, iface, game.exploreMode ? LevelScreen::ExplorePlay : LevelScreen::NormalPlay);
    game.view.panel.shown = false;
    game.view.bannerVisible = false;
}

void playEvent(Game& game, Interface& iface, const sf::Event& event, sf::Vector2f mouse, LevelFrameOutcome& outcome)
{
    LevelPanel& panel = game.view.panel;
    if (isKey(event, sf::Keyboard::Space) || (isKey(event, sf::Keyboard::Escape) && !panel.shown)) {
        togglePausePanel(panel, iface);
        if (panel.shown) pauseLevel(game, outcome);
    } else if (isKey(event, sf::Keyboard::Escape)) {
        outcome.leave = LevelLeave::WithResult;
    } else if (isLeftClick(event) && panel.shown) {
        const int button = iface.buttonAt(mouse.x, mouse.y);
        if (button == PanelRightButton) {
            outcome.click = true;
            togglePausePanel(panel, iface);
        } else if (button == PanelLeftButton) {
            outcome.leave = LevelLeave::WithResult;
        }
    }
}

void resultsEvent(Game& game, Interface& iface, const sf::Event& event, sf::Vector2f mouse,
                  LevelFrameOutcome& outcome)
{
    if (isKey(event, sf::Keyboard::Space)) {
        restartLevel(game, iface, outcome);
    } else if (isKey(event, sf::Keyboard::Escape)) {
        *game.log << "pressed esc game_end exiting" << std::endl;
        outcome.leave = LevelLeave::ToWorldList;
    } else if (isLeftClick(event)) {
        const int button = iface.buttonAt(mouse.x, mouse.y);
        if (button == PanelRightButton) {
            outcome.click = true;
            restartLevel(game, iface, outcome);
        } else if (button == PanelLeftButton) {
            outcome.leave = LevelLeave::ToWorldList;
        }
    }
}

void tutorialEvent(Game& game, Interface& iface, TutorialGate& gate, const sf::Event& event,
                   LevelFrameOutcome& outcome)
{
    if (event.type != sf::Event::KeyPressed) return;
    // Escape leaves at any step: it neither sends the first creature nor, on
    // "Well done!", starts the level it would leave at once.
    if (isKey(event, sf::Keyboard::Escape)) {
        outcome.leave = LevelLeave::ToWorldList;
        return;
    }
    if (iface.tutorial.tutorialStep == 0) {
        iface.tutorial.tutorialStep = 1;
        game.routes[3].tutorialRequest = true;
    }
    int& step = iface.tutorial.tutorialStep;
    if (!tutorialStepIsRule(step) && step != tutorialWellDoneStep) return;
    // A rule or "Well done!" answers a key only once it has been read a moment:
    // the keys of the last catch must not skip it.
    if (!gate.keyStarts(game.totalTime)) {
        *game.log << (step == tutorialWellDoneStep ? "too soon after well done" : "too soon after a rule") << std::endl;
    } else if (step == tutorialWellDoneStep) {
        *game.log << "start !" << std::endl;
        showLevelScreen(game, iface, LevelScreen::NormalPlay);
        game.initRoutes();
    } else {
        showTutorialStep(game, gate, ++step);
    }
}

void levelEvent(Game& game, Interface& iface, TutorialGate& gate, const sf::Event& event, sf::Vector2f mouse,
                LevelFrameOutcome& outcome)
{
    const int screen = iface.screen;
    if (screen == Tutorial) {
        tutorialEvent(game, iface, gate, event, outcome);
        return;
    }
    if (game.view.panel.sliding()) return;
    if (screen == NormalPlay || screen == ExplorePlay) playEvent(game, iface, event, mouse, outcome);
    else if (screen == Results) resultsEvent(game, iface, event, mouse, outcome);
}

void holdGrabKeys(Game& game, const LevelFrameInput& input)
{
    if (game.view.panel.shown || game.paused || !input.focused) return;
    for (std::size_t k = 0; k < game.routes.size() && k < input.keysHeld.size(); ++k)
        if (input.keysHeld[k]) game.routes[k].holdGrabKey();
}

void playFrame(Game& game, Interface& iface, const LevelFrameInput& input, LevelFrameDrawing& drawing,
               LevelFrameOutcome& outcome)
{
    // The touch sound of an empty grab made in the last frame is the shell's to play.
    for (std::size_t k = 0; k < game.routes.size() && k < outcome.missSounds.size(); ++k) {
        Route& route = game.routes[k];
        if (!route.missedGrab) continue;
        route.missedGrab = false;
        outcome.missSounds[k] = true;
    }
    const LevelPanel& panel = game.view.panel;
    holdGrabKeys(game, input);
    // Before a resume, so that resumed sounds start silent and rise from the next frame.
    game.updatePauseFade(input.frameTime);
    // The pause panel has gone: a count, then play goes on.
    if (panel.shown) game.view.stopCountIn();
    if (game.paused && !panel.shown) {
        if (!game.view.countingIn()) {
            game.view.startCountIn();
            outcome.countInTick = true;
            outcome.cursor = MouseCursor::Hidden;
        } else {
            outcome.countInTick = game.view.advanceCountIn(input.frameTime);
            if (!game.view.countingIn()) game.resumeSession();
        }
    }
    if (input.finishChord && input.focused) game.finishRequested = true;
    if (!panel.shown && !game.paused) game.update(input.frameTime);
    drawing.board();
    if (updateLevelClocks(game, iface, input.frameTime)) {
        outcome.levelEnded = true;
        outcome.cursor = MouseCursor::Shown;
    }
    showLevelView(game, iface);
    slideLevelPanel(game.view.panel, iface, input.frameTime);
    iface.updateHudRise(input.frameTime);
}

void tutorialFrame(Game& game, Interface& iface, TutorialGate& gate, const LevelFrameInput& input,
                   LevelFrameDrawing& drawing)
{
    std::vector<Route>& routes = game.routes;
    holdGrabKeys(game, input);

    if (iface.tutorial.tutorialStep == 1 && routes[3].tutorialResult == TutorialResult::Caught) {
        iface.tutorial.tutorialStep = 2;
        *game.log << "tutorial step 2" << std::endl;
        for (Route& route : routes) route.startRequest = true;
        routes[0].tutorialRequest = true;
    }
    if (iface.tutorial.tutorialStep == 2 && routes[0].tutorialResult == TutorialResult::Caught) {
        iface.tutorial.tutorialStep = 3;
        *game.log << "tutorial step 3" << std::endl;
        routes[1].tutorialRequest = true;
        routes[2].tutorialRequest = true;
    }
    if (iface.tutorial.tutorialStep == 3 && routes[1].tutorialResult == TutorialResult::Caught &&
        routes[2].tutorialResult == TutorialResult::Caught) {
        iface.tutorial.tutorialStep = tutorialFirstRuleStep;
        showTutorialStep(game, gate, tutorialFirstRuleStep);
    }

    game.updateDroneFade(input.frameTime);
    if (routes[2].firstHit) {
        game.fadeOutDrone();
        *game.log << "start music !" << std::endl;
        for (Route& route : routes) route.startRequest = true;
    }
    for (Route& route : routes) {
        if (!isTutorialMiss(route.tutorialResult)) continue;
        // A missed creature: show why (too early, too late) and send another.
        if (route.tutorialResult == TutorialResult::Early) iface.tutorial.tutorialFlash = TutorialFlashEarly;
        if (route.tutorialResult == TutorialResult::Late) iface.tutorial.tutorialFlash = TutorialFlashLate;
        route.tutorialRequest = true;
        route.tutorialResult = TutorialResult::None;
    }
    if (!game.view.panel.shown) {
        for (Route& route : routes) route.update(input.frameTime);
        game.showRoutesInView();
        game.totalTime += input.frameTime;
    }
    drawing.board();
    iface.updateTutorialFlash(input.frameTime);
}

} // namespace

bool onLevelScreen(int screen)
{
    return screen == NormalPlay || screen == ExplorePlay || screen == Results || screen == Tutorial;
}

LevelFrameOutcome stepLevelFrame(Game& game, Interface& iface, TutorialGate& tutorialGate,
                                 const LevelFrameInput& input, LevelFrameDrawing* drawing)
{
    LevelFrameOutcome outcome;
    for (const sf::Event& event : input.events) {
        ++outcome.eventsRead;
        levelEvent(game, iface, tutorialGate, event, input.mouse, outcome);
        if (outcome.leave != LevelLeave::Stay) return outcome;
    }

    // A level in play pauses once the window has lost the focus, as Space
    // would pause it (the player resumes it); a panel on its way waits.
    LevelPanel& panel = game.view.panel;
    const bool playing = iface.screen == NormalPlay || iface.screen == ExplorePlay;
    if (!input.focused && playing && !panel.shown && !panel.sliding()) {
        togglePausePanel(panel, iface);
        pauseLevel(game, outcome);
    }

    // A restart or the level's start from the tutorial set the HUD afresh.
    showLevelView(game, iface);
    LevelFrameDrawing nothingDrawn;
    LevelFrameDrawing& draw = drawing ? *drawing : nothingDrawn;
    draw.background();
    switch (iface.screen) {
    case NormalPlay:
    case ExplorePlay:
    case Results: playFrame(game, iface, input, draw, outcome); break;
    case Tutorial: tutorialFrame(game, iface, tutorialGate, input, draw); break;
    default: break;
    }
    return outcome;
}
