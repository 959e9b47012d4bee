#include "app/level_clocks.h"

#include "board/spawn_state.h"
#include "game/game.h"
#include "ui/interface.h"
#include "ui/screens.h"

namespace {
// Creatures stop this long before the break music ends, so the last ones can land.
constexpr float lastSpawnMargin = 7.0f;
}

bool updateLevelClocks(Game& game, Interface& iface, float frameTime)
{
    bool ended = false;

    // Explore runs end at the first miss on an empty gauge; the Game keeps the
    // music silent while the request stands.
    if (game.stopRequested && iface.screen == ExplorePlay) {
        iface.recordResult(0, 0.0f, game.totalTime, true, game.world);
        iface.screen = Results;
        game.stopRequested = false;
        ended = true;
    }

    if (!game.finalMusicOn)
        return ended;

    if (!iface.resultsShown) {
        game.finalTime += frameTime;
        game.exploreTimer -= frameTime;
        iface.setHudSubText(static_cast<int>(game.exploreTimer));
        if (iface.screen == ExplorePlay) {
            game.rampExploreDifficulty();
            game.loopExploreMusic();
        }
    }

    if (iface.screen == NormalPlay) {
        const float length = worldLength(game.world);
        if (game.finalTime > length - lastSpawnMargin) {
            for (Route& route : game.routes)
                route.spawnState = SpawnStopped;
        }
        if (game.finalTime > length) {
            iface.screen = Results;
            game.finalMusicOn = false;
            game.music.stop();
            iface.recordResult(static_cast<int>(game.score), 1.0f, game.totalTime, false, game.world);
            *game.log << "Explore end. Score: " << game.score << std::endl;
            ended = true;
        }
    }
    return ended;
}
