// The shell's per-frame clock work of a level: final clocks, the stop of the
// creatures before the end, and what a paused level does not count.
#include "sim/game_rig.h"
#include "app/level_clocks.h"
#include "board/spawn_state.h"

#include <gtest/gtest.h>

#include <string>

TEST(GameLevelClocks, NormalLevelStopsCreaturesThenEndsAtItsLength)
{
    GameRig rig(1, false);  // world 1: 112 s
    Game& game = rig.game;
    game.finalMusicOn = true;
    game.music.play();
    game.score = 42.7f;
    game.exploreTimer = 10.0f;

    game.finalTime = 104.99f;
    EXPECT_FALSE(updateLevelClocks(game, rig.iface, 0.005f));
    for (const Route& route : game.routes)
        EXPECT_NE(route.spawnState, SpawnStopped);
    EXPECT_FALSE(updateLevelClocks(game, rig.iface, 0.01f));
    for (const Route& route : game.routes)
        EXPECT_EQ(route.spawnState, SpawnStopped);
    EXPECT_FLOAT_EQ(game.exploreTimer, 9.985f);

    game.finalTime = 111.995f;
    EXPECT_TRUE(updateLevelClocks(game, rig.iface, 0.01f));
    EXPECT_EQ(rig.iface.screen, Results);
    EXPECT_FALSE(game.finalMusicOn);
    EXPECT_EQ(game.music.getStatus(), sf::SoundSource::Stopped);
    EXPECT_EQ(rig.iface.records.worldProgress[0], 1.0f);
    EXPECT_EQ(rig.iface.records.worldBestScore[0], 42.0f);
    EXPECT_NE(rig.logText().find("Explore end. Score: 42.7\n"), std::string::npos);

    // Nothing more happens on the results screen.
    EXPECT_FALSE(updateLevelClocks(game, rig.iface, 0.01f));
}

TEST(GameLevelClocks, PausedLevelKeepsItsClocks)
{
    GameRig rig(2, true);  // track 2: the ramp speeds routes up
    Game& game = rig.game;
    game.finalMusicOn = true;
    game.finalTime = 30.0f;
    game.exploreTimer = 100.0f;
    rig.game.view.panel.shown = true;
    EXPECT_FALSE(updateLevelClocks(game, rig.iface, 0.05f));
    EXPECT_EQ(game.finalTime, 30.0f);
    EXPECT_EQ(game.exploreTimer, 100.0f);
    for (const Route& route : game.routes)
        EXPECT_EQ(route.speedFactor, 1.0f);

    rig.game.view.panel.shown = false;
    updateLevelClocks(game, rig.iface, 0.05f);
    EXPECT_FLOAT_EQ(game.finalTime, 30.05f);
    EXPECT_FLOAT_EQ(game.exploreTimer, 99.95f);
    EXPECT_GT(game.routes[game.routeOrder[0]].speedFactor, 1.0f);
}
