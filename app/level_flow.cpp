// The life of a level: start from the world list, leave with a result,
// restart from the results panel, back to the world list.
#include "app/app_state.h"
#include "app/failure_report.h"
#include "app/frame_record.h"
#include "app/level_display.h"
#include "audio/sound_banks.h"
#include "app/resolution.h"
#include "audio/mix_levels.h"
#include "board/board_settings.h"
#include "board/set_board.h"
#include "base/world_tables.h"
#include "ui/screens.h"
#include "board/spawn_state.h"
#include "input/bindings.h"
#include "ui/menu_choices.h"

#include <algorithm>

namespace {

void nameSilentSounds(std::ostream& log, const std::vector<std::string>& files)
{
    for (const std::string& file : files) reportFailure(log, "a level sound stays silent", file, whyLoadFailed(file));
}


// A level that cannot start ends the game, but what the run earned so far is
// kept: the records are saved as they stand, by the normal save (which leaves
// an unreadable or read-only profile alone).
bool failLevelStart(App& app, const std::string& what, const std::string& file)
{
    reportLoadFailure(app.log, what, file);
    app.iface->saveProfile();
    return false;
}

} // namespace

bool startLevel(App& app)
{
    Interface& iface = *app.iface;
    Game& game = *app.game;
    FrameRecord::instance().mark("level-start");
    const int track = worldTrack[game.world];
    game.startRequested = false;
    // Without its pictures the level would be a black board with white boxes.
    if (!iface.loadWorldGraphics(game.world, app.buttonTexture, app.creatureTextures))
        return failLevelStart(app, "error loading world pictures", iface.failedFile);
    // Faded out over the level's first frames: cut at once it would click.
    app.menuLoopFade.start(app.menuSounds[MenuLoop], mix::menuLoopFadeSeconds);
    if (!game.loadBreakMusic(track)) return failLevelStart(app, "error loading final music", breakMusicFile(track));
    if (game.tutorialRequested) {
        showLevelScreen(game, iface, LevelScreen::Tutorial);
        if (!iface.loadTutorial()) return failLevelStart(app, "error loading tutorial pictures", iface.failedFile);
    } else if (game.exploreMode) {
        showLevelScreen(game, iface, LevelScreen::ExplorePlay);
        game.music.setLoop(true);
    } else {
        showLevelScreen(game, iface, LevelScreen::NormalPlay);
        game.music.setLoop(false);
    }
    iface.showBoard();
    app.window.setMouseCursorVisible(false);

    prepareSoundSet(app.layerSounds, app.layerBuffers, app.touchSounds, app.touchBuffers, track);
    app.loader = std::make_unique<LoadWithThread>(&app.touchSounds, &app.touchBuffers, &app.layerSounds,
                                                  &app.layerBuffers, track);
    app.loader->thread.launch();

    smoothCreaturePictures(app.atlasTextures, app.board.creatureScale);
    if (app.keptBoardScale != 1.0f)
        for (sf::Texture& gauge : app.gaugeTextures) gauge.setSmooth(true);
    const float W = iface.layout.boardFit.width;
    setBoard(app.board, app.creatureTextures, app.buttonTexture, app.gaugeTextures, app.layerSounds, W, W, app.keptBoardOffset,
             game.world);
    app.routeKeys = routeKeyCodes();
    game.initRoutes();
    iface.keycaps.build(iface.font, iface.layout.boardFit, app.keptBoardOffset);
    iface.feedback.build(iface.font, iface.layout.boardFit, app.keptBoardOffset, game.routes);
    app.tutorialGate.reset();
    if (iface.screen == Tutorial) {
        iface.tutorial.tutorialStep = 0;
        for (Route& route : game.routes) route.spawnState = SpawnTutorial;
    }
    game.startDrone();
    return true;
}

void leaveLevelWithResult(App& app)
{
    Interface& iface = *app.iface;
    Game& game = *app.game;
    int gauges = 0;
    for (const Route& route : game.routes) gauges += route.gaugeLevel;
    float progress = std::min(1.0f, static_cast<float>(gauges) / 36.0f);
    if (game.score > 0) progress = 1.0f;   // the final stage was reached
    showRunResult(game.view, iface, static_cast<int>(game.score), progress, game.totalTime, game.exploreMode,
                  game.world);
    iface.refreshWorldTexts();
    iface.updateDots();
    leaveToWorldList(app);
}

void leaveToWorldList(App& app)
{
    app.menuSounds[MenuClick].play();
    // Left before the menu music had faded out, or with it back under the
    // results: it goes on as it is, not from its start.
    sf::Sound& loop = app.menuSounds[MenuLoop];
    const bool stillPlaying = app.menuLoopFade.running() || app.resultsMusic.running() ||
                              loop.getStatus() == sf::SoundSource::Playing;
    app.menuLoopFade.cancel();
    const float fullVolume = mix::menuLoopVolume * app.iface->soundSwitch.volume;
    app.resultsMusic.finish(fullVolume);
    if (!stillPlaying) {
        loop.setVolume(fullVolume);   // a fade cut short may have left it lower
        loop.play();
    }
    app.iface->hideMenu();
    LevelView& view = app.game->view;
    view.screen = LevelScreen::None;
    view.panel.shown = false;
    view.bannerVisible = false;
    app.window.setMouseCursorVisible(true);
    // The loader first: it may still be filling the sounds the routes stop.
    nameSilentSounds(app.log, releaseLoader(app.loader));
    app.game->clearRoutes();
}

void reportSilentSounds(App& app)
{
    if (app.loader) nameSilentSounds(app.log, app.loader->takeFailedFiles());
}
