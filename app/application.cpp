#include "app/application.h"
#include "app/app_state.h"
#include "app/display_loss.h"
#include "app/stop_signals.h"
#include "app/frame_record.h"
#include "app/frame_time.h"
#include "app/options.h"
#include "app/screen_trace.h"
#include "audio/audio_diagnostics.h"
#include "audio/sound_banks.h"
#include "ui/screens.h"
#include "ui/interface.h"
#include "app/level_frame.h"
#include "app/menu_frame.h"
#include "audio/mix_levels.h"

#include <iostream>
#include <string>

App::~App()
{
    // The loader's thread must be over before the sound lists go, whatever the way out.
    releaseLoader(loader);
    // Its textures go while the window still exists.
    board = BoardSettings{};
}

void App::setMenuVolumes()
{
    setMenuSoundVolumes(menuSounds, iface->soundSwitch.volume);
}

void drawInterface(App& app)
{
    app.window.clear(sf::Color(0, 0, 0, 255));
    app.window.draw(*app.iface);
}

sf::Vector2f App::mousePosition() const
{
    const sf::Vector2i position = sf::Mouse::getPosition(window);
    return sf::Vector2f(static_cast<float>(position.x), static_cast<float>(position.y));
}

namespace {

// The game is laid out once, for the window it opened with: a window resized
// from outside (the player's window manager, another program) is given its
// size back, so the picture is never stretched and clicks land where they are
// drawn.
void keepWindowSize(App& app, const sf::Event::SizeEvent& size)
{
    const WindowLayout& layout = app.iface->layout;
    const sf::Vector2u laidOut(static_cast<unsigned>(layout.windowWidth), static_cast<unsigned>(layout.windowHeight));
    if (size.width == laidOut.x && size.height == laidOut.y) return;
    app.log << "window resized to " << size.width << "x" << size.height << ", set back to " << laidOut.x << "x"
            << laidOut.y << std::endl;
    // The window's view keeps the laid-out size through a resize: the size is all there is to give back.
    app.window.setSize(laidOut);
}

// What runFrame answers for the frame that started a level and drew nothing.
constexpr int levelStartFrame = -2;

// The window's part of a menu frame.
class WindowMenuDrawing : public MenuFrameDrawing {
public:
    explicit WindowMenuDrawing(App& app) : app(app) {}
    void background() override { drawInterface(app); }

private:
    App& app;
};

// The menu sounds a frame asked for, at the volumes it set.
void playMenuSounds(App& app, const MenuFrameOutcome& outcome)
{
    if (outcome.menuVolumes) app.setMenuVolumes();
    if (outcome.errorVolume) app.menuSounds[MenuError].setVolume(mix::errorVolume * app.iface->soundSwitch.volume);
    if (outcome.click) app.click();
    if (outcome.error) app.menuSounds[MenuError].play();
}

// A menu frame on the events from `next` on; returns the screen it drew, or levelStartFrame.
int menuFrame(App& app, const std::vector<sf::Event>& events, std::size_t next)
{
    MenuFrameInput input;
    input.events.assign(events.begin() + static_cast<std::ptrdiff_t>(next), events.end());
    input.mouse = app.mousePosition();
    input.frameTime = app.frameTime;
    const int screen = app.iface->screen;
    const MenuContext menus{*app.iface, *app.game, app.atlasTextures, app.log};
    WindowMenuDrawing drawing(app);
    const MenuFrameOutcome outcome = stepMenuFrame(menus, input, &drawing);
    playMenuSounds(app, outcome);
    for (int k = 0; k < outcome.startsAsked; ++k) FrameRecord::instance().mark("level-key");
    if (outcome.quit) app.exitRequested = true;
    if (!outcome.startLevel) return screen;
    if (!startLevel(app)) app.exitCode = 1;
    return levelStartFrame;
}

// Menu events are handled as they come; once a level screen is on, the rest of
// the frame's events and its frame work go to the level frame, and the events
// left by a level that ends go back to the menus. Returns the screen the frame
// drew, or levelStartFrame.
int runFrame(App& app, const std::vector<sf::Event>& events)
{
    std::size_t next = 0;
    while (true) {
        const int screen = app.iface->screen;
        if (onMenuScreen(screen)) return menuFrame(app, events, next);
        if (!onLevelScreen(screen)) {
            drawInterface(app);
            return screen;
        }
        if (levelFrame(app, events, next)) return screen;
    }
}

} // namespace

int runFrames(App& app)
{
    FrameRecord& record = FrameRecord::instance();
    ScreenTrace& trace = ScreenTrace::instance();
    bool menuShown = false;
    record.frame(-1);
    std::vector<sf::Event> events;
    // A broken display connection saves the records itself; once this returns,
    // the exit path below has saved them, or a level that could not start has.
    setRecordsSaver([&app] { app.iface->saveProfile(); });
    struct SaverOff {
        ~SaverOff() { setRecordsSaver({}); }
    } saverOff;
    while (app.window.isOpen()) {
        const float now = app.clock.getElapsedTime().asSeconds();
        app.frameTime = limitFrameTime(now - app.lastTime);
        app.lastTime = app.clock.getElapsedTime().asSeconds();
        if (const char* signal = stopSignalName(); signal && !app.exitRequested) {
            app.log << "stopped by " << signal << std::endl;
            app.exitRequested = true;
        }
        if (app.exitRequested || !displayError().empty()) break;

        events.clear();
        sf::Event event;
        while (app.window.pollEvent(event)) {
            if (event.type == sf::Event::Closed) app.exitRequested = true;
            if (event.type == sf::Event::Resized) keepWindowSize(app, event.size);
            if (event.type == sf::Event::LostFocus) app.keyboardFocus = false;
            if (event.type == sf::Event::GainedFocus) app.keyboardFocus = true;
            events.push_back(event);
        }
        const int screen = runFrame(app, events);
        // The frame that started a level drew nothing: the screen keeps the last
        // picture until the next frame shows the board.
        if (screen == levelStartFrame) {
            if (app.exitCode >= 0) return app.exitCode;
            if (record.active()) record.frame(WorldSelect);
            continue;
        }
        if (app.exitCode >= 0) return app.exitCode;
        reportSilentSounds(app);
        app.logCheck.look(app.log);
        app.window.display();
        trace.shown(*app.iface);
        if (record.active()) {
            record.frame(screen);
            if (!menuShown && screen == MainMenu) record.mark("menu-shown");
            menuShown = true;
        }
    }

    reportSilentSounds(app);
    // The records are kept whatever ended the loop; a lost window is a failure.
    const std::string lost = displayError();
    if (!lost.empty()) {
        std::cerr << lost << std::endl;
        app.log << lost << std::endl;
    }
    app.iface->saveProfile();
    if (lost.empty()) app.log << "Exiting !" << std::endl;
    app.log.close();
    releaseLoader(app.loader);
    return lost.empty() ? 0 : 1;
}

namespace {

int runGame(const Options& options)
{
    App app;
    watchDisplay(&app.log);
    const int status = startUp(app, options);
    if (status >= 0) return status;
    return runFrames(app);
}

} // namespace

int runApplication(const Options& options)
{
    // Before the first sound opens the audio device.
    prepareAudioDiagnostics();
    catchStopSignals();
    const int status = runGame(options);
    // The log is gone; a display lost from here on is told on standard error only.
    watchDisplay(nullptr);
    return status;
}
