// The window's side of a level frame: the keys and events it reads, what it
// draws and the sounds and cursor the frame step asks for.
#include "app/app_state.h"
#include "app/level_frame.h"
#include "audio/mix_levels.h"
#include "ui/menu_choices.h"
#include "ui/screens.h"

namespace {

// The window's part of a level frame.
class WindowDrawing : public LevelFrameDrawing {
public:
    explicit WindowDrawing(App& app) : app(app) {}
    void background() override { drawInterface(app); }
    void board() override { drawBoard(app); }

private:
    App& app;
};

void playMissSounds(App& app, const std::array<bool, 4>& missed)
{
    for (std::size_t k = 0; k < missed.size() && k < app.touchSounds.size(); ++k) {
        if (!missed[k]) continue;
        app.touchSounds[k].play();
        app.touchSounds[k].setVolume(mix::touchVolume * app.iface->soundSwitch.volume);
    }
}

void drawOverlays(App& app)
{
    Interface& iface = *app.iface;
    sf::RenderWindow& window = app.window;
    // A finished run shows the level panel too, so the results screen is asked
    // first: otherwise its score or time would never show and the player would
    // face the pause panel's buttons instead.
    if (iface.screen != Results && app.game->view.panel.shown) {
        window.draw(iface.levelPanel.pauseSprite);
        for (int k : {LabelPauseQuit, LabelPause, LabelResume}) window.draw(iface.labelSprites[k]);
    } else if (iface.screen == Results) {
        window.draw(iface.levelPanel.pauseSprite);
        window.draw(iface.labelSprites[LabelResultsMenu]);
        window.draw(iface.labelSprites[iface.records.levelComplete ? LabelLevelComplete : LabelScore]);
        if (iface.records.newRecord)
            window.draw(iface.labelSprites[iface.records.worldCompleted ? LabelWorldCompleted : LabelNewRecord],
                        sf::RenderStates(sf::BlendMultiply));
        window.draw(iface.labelSprites[LabelRetry]);
        window.draw(iface.levelPanel.resultText);
    }
}

} // namespace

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

bool levelFrame(App& app, const std::vector<sf::Event>& events, std::size_t& next)
{
    LevelFrameInput input;
    for (std::size_t k = 0; k < input.keysHeld.size() && k < app.routeKeys.size(); ++k)
        input.keysHeld[k] = sf::Keyboard::isKeyPressed(static_cast<sf::Keyboard::Key>(app.routeKeys[k]));
    input.events.assign(events.begin() + static_cast<std::ptrdiff_t>(next), events.end());
    input.mouse = app.mousePosition();
    input.finishChord = sf::Keyboard::isKeyPressed(sf::Keyboard::Q) && sf::Keyboard::isKeyPressed(sf::Keyboard::X) &&
                        sf::Keyboard::isKeyPressed(sf::Keyboard::Numpad7);
    input.frameTime = app.frameTime;
    input.focused = app.keyboardFocus;

    app.menuLoopFade.update(app.frameTime);
    WindowDrawing drawing(app);
    const LevelFrameOutcome outcome = stepLevelFrame(*app.game, *app.iface, app.tutorialGate, input, &drawing);
    if (outcome.click) app.click();
    if (outcome.cursor != MouseCursor::Unchanged)
        app.window.setMouseCursorVisible(outcome.cursor == MouseCursor::Shown);
    playMissSounds(app, outcome.missSounds);
    next += outcome.eventsRead;
    if (outcome.leave == LevelLeave::WithResult) leaveLevelWithResult(app);
    else if (outcome.leave == LevelLeave::ToWorldList) leaveToWorldList(app);
    return outcome.leave == LevelLeave::Stay;
}
