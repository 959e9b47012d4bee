#include "app/level_clocks.h"

#include "app/level_display.h"

#include "board/spawn_state.h"
#include "game/game.h"

namespace {
// Creatures stop this long before the break music ends, so the last ones can land.
constexpr float lastSpawnMargin = 7.0f;
}

bool updateLevelClocks(Game& game, Interface& iface, float frameTime)
{
    bool ended = false;

    // Explore runs end at the first miss on an empty gauge; the Game keeps the
    // music silent while the request stands.
    if (game.stopRequested && game.view.screen == LevelScreen::ExplorePlay) {
        showRunResult(game.view, iface, 0, 0.0f, game.totalTime, true, game.world);
        showLevelScreen(game, iface, LevelScreen::Results);
        game.stopRequested = false;
        ended = true;
    }

    if (!game.finalMusicOn)
        return ended;

    if (!game.view.panel.shown && !game.paused) {
        game.finalTime += frameTime;
        game.exploreTimer -= frameTime;
        game.view.showCountdown(static_cast<int>(game.exploreTimer));
        if (game.view.screen == LevelScreen::ExplorePlay) {
            game.rampExploreDifficulty();
            game.loopExploreMusic();
        }
    }

    if (game.view.screen == LevelScreen::NormalPlay) {
        const float length = worldLength(game.world);
        if (game.finalTime > length - lastSpawnMargin) {
            for (Route& route : game.routes)
                route.spawnState = SpawnStopped;
        }
        if (game.finalTime > length) {
            showLevelScreen(game, iface, LevelScreen::Results);
            game.finalMusicOn = false;
            game.music.stop();
            showRunResult(game.view, iface, static_cast<int>(game.score), 1.0f, game.totalTime, false, game.world);
            *game.log << "Explore end. Score: " << game.score << std::endl;
            ended = true;
        }
    }
    return ended;
}
