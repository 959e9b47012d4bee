#include "app/application.h"
#include "app/app_state.h"
#include "app/frame_record.h"
#include "app/frame_time.h"
#include "app/options.h"
#include "audio/audio_diagnostics.h"
#include "audio/sound_banks.h"
#include "board/board_settings.h"
#include "ui/screens.h"
#include "ui/interface.h"

App::~App()
{
    // The loader's thread must be over before the sound lists go, whatever the way out.
    releaseLoader(loader);
    releaseBoardSettings();
}

void App::setMenuVolumes()
{
    setMenuSoundVolumes(menuSounds, iface->volume);
}

sf::Vector2f App::mousePosition() const
{
    const sf::Vector2i position = sf::Mouse::getPosition(window);
    return sf::Vector2f(static_cast<float>(position.x), static_cast<float>(position.y));
}

namespace {

bool onMenuScreen(int screen) { return screen == MainMenu || screen == WorldSelect || screen == MakingOf; }

void dispatchEvent(App& app, const sf::Event& event)
{
    const int screen = app.iface->screen;
    if (onMenuScreen(screen)) {
        const bool starting = app.game->startRequested;
        handleMenuEvent(app, event);
        if (!starting && app.game->startRequested) FrameRecord::instance().mark("level-key");
    } else {
        handleLevelEvent(app, event);
    }
}

void frameWork(App& app)
{
    switch (app.iface->screen) {
    case MainMenu:
    case WorldSelect:
    case MakingOf: menuFrameWork(app); break;
    case NormalPlay:
    case ExplorePlay:
    case Results: playFrame(app); break;
    case Tutorial: tutorialFrame(app); break;
    default: break;
    }
}

} // namespace

int runFrames(App& app)
{
    FrameRecord& record = FrameRecord::instance();
    bool menuShown = false;
    record.frame(-1);
    while (app.window.isOpen()) {
        const float now = app.clock.getElapsedTime().asSeconds();
        app.frameTime = limitFrameTime(now - app.lastTime);
        app.lastTime = app.clock.getElapsedTime().asSeconds();
        if (app.exitRequested) break;

        sf::Event event;
        while (app.window.pollEvent(event)) {
            if (event.type == sf::Event::Closed) app.exitRequested = true;
            dispatchEvent(app, event);
            if (app.exitCode >= 0) return app.exitCode;
        }
        // A level asked for from the world list starts before anything is drawn:
        // its pictures load without first waiting for a world list nobody will
        // see again, and this frame already shows the board.
        if (app.iface->screen == WorldSelect && app.game->startRequested && !startLevel(app)) return 1;
        app.window.clear(sf::Color(0, 0, 0, 255));
        app.window.draw(*app.iface);
        const int screen = app.iface->screen;
        frameWork(app);
        if (app.exitCode >= 0) return app.exitCode;
        app.window.display();
        if (record.active()) {
            record.frame(screen);
            if (!menuShown && screen == MainMenu) record.mark("menu-shown");
            menuShown = true;
        }
    }

    app.iface->saveProfile();
    app.log << "Exiting !" << std::endl;
    app.log.close();
    releaseLoader(app.loader);
    return 0;
}

int runApplication(const Options& options)
{
    // Before the first sound opens the audio device.
    prepareAudioDiagnostics();
    App app;
    const int status = startUp(app, options);
    if (status >= 0) return status;
    return runFrames(app);
}
