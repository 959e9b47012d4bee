// Start-up: from process start to the first frame on the main menu.
#include "app/app_state.h"
#include "base/data_folder.h"
#include "app/options.h"
#include "base/data_manifest.h"
#include "base/icon_sizes.h"
#include "app/failure_report.h"
#include "app/resolution.h"
#include "audio/sound_banks.h"
#include "board/anim_tables.h"
#include "board/board_fit.h"
#include "board/reference_canvas.h"
#include "input/bindings.h"
#include "ui/screens.h"

#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <iostream>

namespace {

const char* const loadingPicture = "graphs/Menu/fondsNus/loading.jpg";
// The message for any file that fails to read or check. A missing manifest gets its own wording
// instead.
const char* const dataError = "error loading game data";

// Every file the generator made is there at its size: one look at each, no
// reading, so a cut or lengthened file stops the game before any window opens
// instead of loading as a short sound or a blank picture.
bool dataMatchesManifest(std::ostream& log)
{
    std::vector<ManifestEntry> entries;
    DataProblem problem;
    if (!readManifest(dataFolder(), entries, problem)) {
        // No manifest at all: most likely not the game's data folder.
        const bool absent = problem.reason == "is missing";
        // An empty data folder means data paths are used as they stand, so the message names the
        // working directory instead.
        const std::string where = dataFolder().empty() ? "the working directory" : dataFolder();
        reportFailure(log, absent ? "game data not found in " + where : dataError, problem.file, problem.reason);
        return false;
    }
    // This runs only once the manifest has been read. The first size problem found is the one
    // reported.
    if (firstSizeProblem(dataFolder(), entries, problem)) {
        reportFailure(log, dataError, problem.file, problem.reason);
        return false;
    }
    return true;
}

bool loadPicture(App& app, sf::Texture& texture, const std::string& file)
{
    // dataFile turns the data-relative name into the path that is opened, while the failure report
    // names the relative name.
    if (texture.loadFromFile(dataFile(file))) return true;
    reportLoadFailure(app.log, dataError, file);
    return false;
}

bool showLoadingPicture(App& app, float W, float H)
{
    if (!loadPicture(app, app.loadingTexture, loadingPicture)) return false;
    app.loadingTexture.setSmooth(true);
    app.loadingSprite.setTexture(app.loadingTexture);
    // Both axes take the same factor, window width over the reference canvas width, so the picture
    // keeps its proportions on any window shape.
    app.loadingSprite.setScale(W / referenceCanvasWidth, W / referenceCanvasWidth);
    app.loadingSprite.setPosition(0.0f, -pictureLetterbox(W, H));
    // Drawn and displayed once here, so this picture is what the screen shows while the loads
    // below run.
    app.window.clear(sf::Color(0, 0, 0, 255));
    app.window.draw(app.loadingSprite);
    app.window.display();
    return true;
}

bool loadBoardPictures(App& app)
{
    // The four creature textures are only made empty here; nothing is loaded into them.
    app.creatureTextures.assign(4, sf::Texture());
    app.atlasTextures.clear();
    // Row r gets normalCount[r] + specialCount textures, one for each "r_j.png" file the loop
    // below loads.
    for (int r = 0; r < 4; ++r) app.atlasTextures.emplace_back(normalCount[r] + specialCount);
    app.gaugeTextures.assign(4, sf::Texture());
    // Loading stops at the first picture that fails; the ones already loaded stay in the app.
    for (int r = 0; r < 4; ++r)
        if (!loadPicture(app, app.gaugeTextures[r], "graphs/Jauges/J" + std::to_string(r) + ".png")) return false;
    for (int r = 0; r < 4; ++r)
        for (int j = 0; j < normalCount[r] + specialCount; ++j)
            if (!loadPicture(app, app.atlasTextures[r][j],
                             "graphs/Atlas/" + std::to_string(r) + "_" + std::to_string(j) + ".png"))
                return false;
    return true;
}

} // namespace

namespace {

// Full screen at the desktop's mode, or the window the player asked for.
void openWindow(App& app, const Options& options)
{
    // In SFML's order: no depth or stencil bits, no antialiasing, and OpenGL major version 2,
    // minor 0.
    const sf::ContextSettings context(0, 0, 0, 2, 0);
    if (options.windowed) {
        const sf::VideoMode desktop = sf::VideoMode::getDesktopMode();
        const WindowSize asked{options.width, options.height};
        // The asked size is shrunk to fit the desktop; the message below is printed only when it
        // was.
        const WindowSize size = fitWindowToScreen(asked, {desktop.width, desktop.height});
        if (size.width != asked.width || size.height != asked.height) {
            std::cerr << "zentrel: a window of " << asked.width << "x" << asked.height << " is larger than the screen ("
                      << desktop.width << "x" << desktop.height << "): using " << size.width << "x" << size.height
                      << std::endl;
        }
        app.window.create(sf::VideoMode(size.width, size.height), "Zentrel", sf::Style::Titlebar | sf::Style::Close,
                          context);
        // Centred on the desktop (the library's own placement can put it half off screen).
        const int left = (static_cast<int>(desktop.width) - static_cast<int>(size.width)) / 2;
        const int top = (static_cast<int>(desktop.height) - static_cast<int>(size.height)) / 2;
        app.window.setPosition(sf::Vector2i(left > 0 ? left : 0, top > 0 ? top : 0));
        // The game's icon in the title bar and task bar, when the data has one.
        const std::string file = dataFile("graphs/Icon/" + iconFileName(windowIconSize));
        sf::Image icon;
        // Checking that the file exists first makes a missing icon no error: the window keeps its
        // default icon.
        if (std::filesystem::exists(file) && icon.loadFromFile(file))
            app.window.setIcon(icon.getSize().x, icon.getSize().y, icon.getPixelsPtr());
    } else {
        // Full screen takes the desktop mode itself, so the asked width and height are not used.
        app.window.create(sf::VideoMode::getDesktopMode(), "Zentrel", sf::Style::Fullscreen, context);
    }
    // Both opt-in: by default the loop draws as fast as it can.
    if (options.vsync) app.window.setVerticalSyncEnabled(true);
    // A limit of 0 or less leaves the frame rate unlimited.
    if (options.frameLimit > 0) app.window.setFramerateLimit(options.frameLimit);
}

} // namespace

// The steps run in order, and any failure reports itself and returns 1. -1 means start-up is done
// and the main menu is on. The order matters: the data is checked before a window exists, the
// interface is built before the game, and the game is built before the sounds.
int startUp(App& app, const Options& options)
{
    setDataFolder(options.dataFolder);
    // Cleared just before the log opens, so no errno value seen after the open is left over from
    // earlier calls.
    errno = 0;
    app.log.open("log.txt", std::ios::app);
    // Opened in append mode, each run adds a header line with its start time in seconds, and
    // earlier runs stay in the file.
    app.log << "Zentrel " << static_cast<long long>(std::time(nullptr)) << std::endl;
    app.logCheck.look(app.log);
    std::srand(static_cast<unsigned>(std::time(nullptr)));
    // This comes before openWindow, so a broken data folder ends the run with no window ever
    // opened.
    if (!dataMatchesManifest(app.log)) return 1;

    openWindow(app, options);
    // The cursor stays hidden through the loading and is shown again once the menu is set.
    app.window.setMouseCursorVisible(false);
    app.clock.restart();
    // Read from the window just opened, so these are the fitted or desktop size, not the sizes
    // given in the options.
    const float W = app.width();
    const float H = app.height();

    if (!showLoadingPicture(app, W, H)) return 1;

    readKeyBindings(app.log);

    if (!loadBoardPictures(app)) return 1;

    // The interface keeps a pointer to app.log, so the log must outlive it.
    app.iface = std::make_unique<Interface>(W, H, &app.log);
    chooseResolution(*app.iface);
    // The game takes the interface's sound switch, and the interface then points at the game's
    // view. Both objects must exist before either is used.
    app.game = std::make_unique<Game>(app.iface->soundSwitch, app.log, app.board);
    app.iface->level = &app.game->view;
    if (!app.iface->loadMenuGraphics()) {
        reportLoadFailure(app.log, dataError, app.iface->failedFile);
        return 1;
    }
    app.iface->showMenuBackground();
    app.iface->makeBoardCanvas();
    // The layout that makeBoardCanvas just made is kept as the app's board scale and offset.
    app.keptBoardScale = app.iface->layout.boardScale;
    app.keptBoardOffset = app.iface->layout.boardOffset;

    std::string failedSound;
    // Both banks share failedSound. The || stops at the first bank that fails, so the name
    // reported is the file that failed.
    if (!loadMenuSounds(app.menuSounds, app.menuBuffers, &failedSound) ||
        !loadDrones(app.game->drones, app.droneBuffers, &failedSound)) {
        reportLoadFailure(app.log, dataError, failedSound);
        return 1;
    }
    startMenuSounds(app.menuSounds, app.iface->soundSwitch.volume);

    const WindowLayout& layout = app.iface->layout;
    publishBoardSettings(app.board, app.atlasTextures, W, layout.boardFit, layout.boardOffset, 1.0f);

    // Set last, so the first frame's time step does not include the time spent loading.
    app.lastTime = app.clock.getElapsedTime().asSeconds();
    app.iface->screen = MainMenu;
    app.window.setMouseCursorVisible(true);
    app.exitRequested = false;
    return -1;
}
