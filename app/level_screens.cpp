// The level screens: play, results and tutorial events, the play frame and the
// tutorial frame.
#include "app/app_state.h"
#include "app/level_clocks.h"
#include "app/pointer_events.h"
#include "audio/mix_levels.h"
#include "game/world_tables.h"
#include "input/bindings.h"
#include "ui/screens.h"

namespace {

bool isKey(const sf::Event& event, sf::Keyboard::Key key)
{
    return event.type == sf::Event::KeyPressed && event.key.code == key;
}

void playEvent(App& app, const sf::Event& event)
{
    Interface& iface = *app.iface;
    if (isKey(event, sf::Keyboard::Space) || (isKey(event, sf::Keyboard::Escape) && !iface.resultsShown)) {
        iface.toggleResults();
        if (iface.resultsShown) pauseLevel(app);
    } else if (isKey(event, sf::Keyboard::Escape)) {
        leaveLevelWithResult(app);
    } else if (isLeftClick(event) && iface.resultsShown) {
        const sf::Vector2f mouse = app.mousePosition();
        const int button = iface.buttonAt(mouse.x, mouse.y);
        if (button == 2) {
            app.click();
            iface.toggleResults();
        } else if (button == 1) {
            leaveLevelWithResult(app);
        }
    }
}

void resultsEvent(App& app, const sf::Event& event)
{
    if (isKey(event, sf::Keyboard::Space)) {
        restartLevel(app);
    } else if (isKey(event, sf::Keyboard::Escape)) {
        app.log << "pressed esc game_end exiting" << std::endl;
        leaveToWorldList(app);
    } else if (isLeftClick(event)) {
        const sf::Vector2f mouse = app.mousePosition();
        const int button = app.iface->buttonAt(mouse.x, mouse.y);
        if (button == 2) {
            app.click();
            restartLevel(app);
        } else if (button == 1) {
            leaveToWorldList(app);
        }
    }
}

void tutorialEvent(App& app, const sf::Event& event)
{
    if (event.type != sf::Event::KeyPressed) return;
    Interface& iface = *app.iface;
    if (iface.tutorialStep == 0) {
        iface.tutorialStep = 1;
        app.game->routes[3].tutorialRequest = true;
    }
    if (iface.tutorialStep == 4 && !app.tutorialGate.keyStarts(app.game->totalTime)) {
        app.log << "too soon after well done" << std::endl;
    } else if (iface.tutorialStep == 4) {
        app.log << "start !" << std::endl;
        iface.screen = NormalPlay;
        app.game->initRoutes();
    }
    if (event.key.code == sf::Keyboard::Escape) leaveToWorldList(app);
}

void playMissSounds(App& app)
{
    for (int k = 0; k < 4; ++k) {
        Route& route = app.game->routes[k];
        if (!route.missedGrab) continue;
        route.missedGrab = false;
        app.touchSounds[k].play();
        app.touchSounds[k].setVolume(mix::touchVolume * app.iface->volume);
    }
}

void drawOverlays(App& app)
{
    Interface& iface = *app.iface;
    sf::RenderWindow& window = app.window;
    // A finished run raises resultsShown to slide its panel in, so the results
    // screen is asked first: otherwise its score or time would never show and
    // the player would face the pause panel's buttons instead.
    if (iface.screen != Results && iface.resultsShown) {
        window.draw(iface.pauseSprite);
        for (int k : {8, 9, 10}) window.draw(iface.labelSprites[k]);
    } else if (iface.screen == Results) {
        window.draw(iface.pauseSprite);
        window.draw(iface.labelSprites[11]);
        window.draw(iface.labelSprites[iface.levelComplete ? 15 : 12]);
        if (iface.newRecord)
            window.draw(iface.labelSprites[iface.worldCompleted ? 16 : 14], sf::RenderStates(sf::BlendMultiply));
        window.draw(iface.labelSprites[13]);
        window.draw(iface.resultText);
    }
}

} // namespace

void handleLevelEvent(App& app, const sf::Event& event)
{
    Interface& iface = *app.iface;
    const int screen = iface.screen;
    if (screen == Tutorial) {
        tutorialEvent(app, event);
        return;
    }
    if (iface.resultsOpening || iface.resultsClosing) return;
    if (screen == NormalPlay || screen == ExplorePlay) playEvent(app, event);
    else if (screen == Results) resultsEvent(app, event);
}

void pauseLevel(App& app)
{
    app.window.setMouseCursorVisible(true);
    app.game->pauseSession();
}

void pollGrabKeys(App& app)
{
    if (app.iface->resultsShown) return;
    for (int k = 0; k < 4; ++k) {
        if (sf::Keyboard::isKeyPressed(static_cast<sf::Keyboard::Key>(keyBindings()[routeNames[k]].keyCode)))
            app.game->routes[k].holdGrabKey();
    }
}

void drawBoard(App& app)
{
    for (Route& route : app.game->routes) {
        app.window.draw(route.grabSprite);
        if (route.homeShown) app.window.draw(route.homeSprite);
        for (int i = 0; i < route.gaugeLevel && i < static_cast<int>(route.gaugeSprites.size()); ++i)
            app.window.draw(route.gaugeSprites[i]);
        for (const Particle& creature : route.particles) app.window.draw(creature.sprite);
    }
    drawOverlays(app);
}

void playFrame(App& app)
{
    Interface& iface = *app.iface;
    Game& game = *app.game;
    playMissSounds(app);
    pollGrabKeys(app);
    if (game.paused && !iface.resultsShown) {
        game.resumeSession();
        app.window.setMouseCursorVisible(false);
    }
    if (sf::Keyboard::isKeyPressed(sf::Keyboard::Q) && sf::Keyboard::isKeyPressed(sf::Keyboard::X) &&
        sf::Keyboard::isKeyPressed(sf::Keyboard::Numpad7))
        game.finishRequested = true;
    if (!iface.resultsShown) game.update(app.frameTime);
    drawBoard(app);
    if (updateLevelClocks(game, iface, app.frameTime)) app.window.setMouseCursorVisible(true);
    iface.updateResultsSlide(app.frameTime);
    iface.updateHudRise(app.frameTime);
}

void tutorialFrame(App& app)
{
    Interface& iface = *app.iface;
    Game& game = *app.game;
    std::vector<Route>& routes = game.routes;
    pollGrabKeys(app);

    if (iface.tutorialStep == 1 && routes[3].tutorialResult == 1) {
        iface.tutorialStep = 2;
        app.log << "tutorial step 2" << std::endl;
        for (Route& route : routes) route.startRequest = true;
        routes[0].tutorialRequest = true;
    }
    if (iface.tutorialStep == 2 && routes[0].tutorialResult == 1) {
        iface.tutorialStep = 3;
        app.log << "tutorial step 3" << std::endl;
        routes[1].tutorialRequest = true;
        routes[2].tutorialRequest = true;
    }
    if (iface.tutorialStep == 3 && routes[1].tutorialResult == 1 && routes[2].tutorialResult == 1) {
        iface.tutorialStep = 4;
        app.tutorialGate.open(game.totalTime);
        app.log << "well done shown" << std::endl;
    }

    game.updateDroneFade(app.frameTime);
    if (routes[2].firstHit) {
        game.fadeOutDrone();
        app.log << "start music !" << std::endl;
        for (Route& route : routes) route.startRequest = true;
    }
    for (Route& route : routes) {
        if (route.tutorialResult >= 0) continue;
        // A missed creature: show why (too early, too late) and send another.
        if (route.tutorialResult < -1) iface.tutorialFlash = -route.tutorialResult - 1;
        route.tutorialRequest = true;
        route.tutorialResult = 0;
    }
    if (!iface.resultsShown) {
        for (Route& route : routes) route.update(app.frameTime);
        game.totalTime += app.frameTime;
    }
    drawBoard(app);
    iface.updateTutorialFlash(app.frameTime);
}
