// The window's side of a level frame: the keys and events it reads, what it
// draws and the sounds and cursor the frame step asks for.
#include "app/app_state.h"
#include "app/level_frame.h"
#include "app/frame_record.h"
#include "audio/mix_levels.h"
#include "board/feedback_layout.h"
#include "input/grab_keys.h"
#include "ui/menu_choices.h"
#include "ui/screens.h"

#include <cctype>
#include <string>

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

// A finished run's panel has music: the menu's, fading in; a new attempt
// fades it out as a level start does.
void playResultsMusic(App& app, const LevelFrameOutcome& outcome)
{
    sf::Sound& loop = app.menuSounds[MenuLoop];
    if (outcome.levelEnded) {
        app.menuLoopFade.cancel();
        app.resultsMusic.start(loop, mix::resultsMusicFadeSeconds);
    }
    if (outcome.restarted) {
        app.resultsMusic.finish(loop.getVolume());   // from where it has come to
        app.menuLoopFade.start(loop, mix::menuLoopFadeSeconds);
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
        window.draw(iface.labelSprites[LabelResultsKeys]);
        window.draw(iface.levelPanel.resultText);
        // The panel rests with its top at the window's top.
        iface.levelPanel.breakdown.draw(window, app.game->view, iface.levelPanel.pauseSprite.getPosition().y);
    }
}

// For whoever measures or drives the game from outside: each grab's mark, each
// creature's landing, each new streak number on the board and each number of
// the count after a pause, in the frame record ("grab-late-2", "landing-1",
// "streak-5", "count-in-3").
void recordFeedback(App& app, const LevelView& view, bool countInTick)
{
    FrameRecord& record = FrameRecord::instance();
    if (!record.active()) return;
    for (std::size_t k = 0; k < view.tallies.size(); ++k) {
        const int grabs = view.tallies[k].grabs();
        if (grabs > app.grabsRecorded[k] && view.grabMarks[k].shown()) {
            std::string word = grabMarkWord(view.grabMarks[k].judgement);
            for (char& c : word) c = c == ' ' ? '-' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            record.mark(("grab-" + word + "-" + std::to_string(k)).c_str());
        }
        app.grabsRecorded[k] = grabs;   // a restart counts from nothing again
        const int landings = view.tallies[k].landings;
        if (landings > app.landingsRecorded[k]) record.mark(("landing-" + std::to_string(k)).c_str());
        app.landingsRecorded[k] = landings;
    }
    if (view.streak != app.streakRecorded && view.streak >= streakShownFrom)
        record.mark(("streak-" + std::to_string(view.streak)).c_str());
    app.streakRecorded = view.streak;
    if (countInTick) record.mark(("count-in-" + std::to_string(view.countInNumber())).c_str());
}

} // namespace

void drawBoard(App& app)
{
    BoardFeedback& feedback = app.iface->feedback;
    const LevelView& view = app.game->view;
    for (Route& route : app.game->routes) {
        app.window.draw(route.grabSprite);
        if (route.homeShown) app.window.draw(route.homeSprite);
        for (int i = 0; i < route.gaugeLevel && i < static_cast<int>(route.gaugeSprites.size()); ++i)
            app.window.draw(route.gaugeSprites[i]);
        for (const Particle& creature : route.particles) app.window.draw(creature.sprite);
    }
    feedback.drawGauges(app.window, view);
    feedback.drawMarks(app.window, view);
    drawOverlays(app);
}

bool levelFrame(App& app, const std::vector<sf::Event>& events, std::size_t& next)
{
    LevelFrameInput input;
    std::array<bool, 4> downNow{};
    for (std::size_t k = 0; k < downNow.size() && k < app.routeKeys.size(); ++k)
        downNow[k] = app.routeKeys[k] >= 0 && sf::Keyboard::isKeyPressed(static_cast<sf::Keyboard::Key>(app.routeKeys[k]));
    input.keysHeld = grabKeysOfFrame(downNow, app.routeKeys, events, next);
    input.events.assign(events.begin() + static_cast<std::ptrdiff_t>(next), events.end());
    input.mouse = app.mousePosition();
    input.finishChord = sf::Keyboard::isKeyPressed(sf::Keyboard::Q) && sf::Keyboard::isKeyPressed(sf::Keyboard::X) &&
                        sf::Keyboard::isKeyPressed(sf::Keyboard::Numpad7);
    input.frameTime = app.frameTime;
    input.focused = app.keyboardFocus;

    app.menuLoopFade.update(app.frameTime);
    app.resultsMusic.update(app.frameTime, mix::menuLoopVolume * app.iface->soundSwitch.volume);
    WindowDrawing drawing(app);
    const LevelFrameOutcome outcome = stepLevelFrame(*app.game, *app.iface, app.tutorialGate, input, &drawing);
    if (outcome.click || outcome.countInTick) app.click();
    recordFeedback(app, app.game->view, outcome.countInTick);
    if (outcome.cursor != MouseCursor::Unchanged)
        app.window.setMouseCursorVisible(outcome.cursor == MouseCursor::Shown);
    playMissSounds(app, outcome.missSounds);
    playResultsMusic(app, outcome);
    next += outcome.eventsRead;
    if (outcome.leave == LevelLeave::WithResult) leaveLevelWithResult(app);
    else if (outcome.leave == LevelLeave::ToWorldList) leaveToWorldList(app);
    return outcome.leave == LevelLeave::Stay;
}
