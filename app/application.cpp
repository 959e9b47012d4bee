#include "app/application.h"
#include "app/app_state.h"
#include "app/frame_time.h"
#include "app/options.h"
#include "audio/audio_diagnostics.h"
#include "audio/sound_banks.h"
#include "ui/screens.h"
#include "ui/interface.h"
#include "app/level_frame.h"

App::~App()
{
    // The loader's thread must be over before the sound lists go, whatever the way out.
    releaseLoader(loader);
    // Its textures go while the window still exists.
    board = BoardSettings{};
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

// Menu events are handled as they come; once a level screen is on, the rest of
// the frame's events and its frame work go to the level frame.
void runFrame(App& app, const std::vector<sf::Event>& events)
{
    std::size_t next = 0;
    while (true) {
        while (next < events.size() && onMenuScreen(app.iface->screen)) {
            handleMenuEvent(app, events[next++]);
            if (app.exitCode >= 0) return;
        }
        if (!onLevelScreen(app.iface->screen)) {
            app.window.clear(sf::Color(0, 0, 0, 255));
            app.window.draw(*app.iface);
            if (onMenuScreen(app.iface->screen)) menuFrameWork(app);
            return;
        }
        if (levelFrame(app, events, next)) return;
    }
}

} // namespace

int runFrames(App& app)
{
    std::vector<sf::Event> events;
    while (app.window.isOpen()) {
        const float now = app.clock.getElapsedTime().asSeconds();
        app.frameTime = limitFrameTime(now - app.lastTime);
        app.lastTime = app.clock.getElapsedTime().asSeconds();
        if (app.exitRequested) break;

        events.clear();
        sf::Event event;
        while (app.window.pollEvent(event)) {
            if (event.type == sf::Event::Closed) app.exitRequested = true;
            events.push_back(event);
        }
        runFrame(app, events);
        if (app.exitCode >= 0) return app.exitCode;
        app.window.display();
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
