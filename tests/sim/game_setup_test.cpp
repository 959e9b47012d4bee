// Level set-up and tear-down of the Game.
#include "sim/game_rig.h"

#include <gtest/gtest.h>

#include <cstdlib>

// Replays initRoutes' draws by hand from the same seed: start states, explore layers, start
// levels, then the ramp order. Any change to that order, or any rand call between the draws, makes
// the comparison fail.
TEST(GameSetup, InitRoutesDrawsStartStatesThenRampOrder)
{
    // Explore mode, because only there are the drawn layers and gauge levels applied to the
    // routes.
    GameRig rig(1, true, 42);
    srand(77);
    const std::vector<int> order = shuffledRouteOrder();
    const std::vector<int> layers = randomExploreLayers();
    const std::vector<int> levels = exploreStartLevels(1);
    const std::vector<int> rampOrder = shuffledRouteOrder();

    srand(77);
    rig.game.initRoutes();
    ASSERT_EQ(rig.game.routes.size(), 4u);
    EXPECT_EQ(rig.game.routeOrder, rampOrder);
    for (int r = 0; r < 4; ++r) {
        const Route& route = rig.game.routes[r];
        EXPECT_EQ(route.index, r);
        EXPECT_EQ(route.spawnState, order[r]);
        EXPECT_EQ(route.exploreMode, 1);
        EXPECT_EQ(route.droneSound, layers[r]);
        EXPECT_EQ(route.gaugeLevel, levels[r]);
    }
}

// In normal mode the routes keep droneSound -1 and gaugeLevel 0.
TEST(GameSetup, NormalModeKeepsTheRoutesOwnDefaults)
{
    GameRig rig(2, false);
    for (const Route& route : rig.game.routes) {
        EXPECT_EQ(route.exploreMode, 0);
        EXPECT_EQ(route.droneSound, -1);
        EXPECT_EQ(route.gaugeLevel, 0);
    }
}

TEST(GameSetup, RestartingResetsTheLevel)
{
    GameRig rig(1, false);
    Game& game = rig.game;
    game.score = 40.0f;
    game.goodHits = 7;
    game.errorHits = 2;
    game.finalStageEntered = true;
    game.totalTime = 90.0f;
    game.finalTime = 30.0f;
    game.tickTimer = 0.05f;
    game.loopsPlayed = 3;
    game.finalMusicOn = true;
    game.stopRequested = true;
    game.tutorialRequested = true;
    game.exploreTimer = 12.0f;
    rig.game.view.finalStageShown = true;
    rig.game.view.bannerVisible = true;

    // Called twice to show that repeating set-up still leaves four routes and the counters reset;
    // exploreTimer is untouched.
    game.initRoutes();
    game.initRoutes();
    EXPECT_EQ(game.routes.size(), 4u);
    EXPECT_EQ(game.score, 0.0f);
    EXPECT_EQ(game.goodHits, 0);
    EXPECT_EQ(game.errorHits, 0);
    EXPECT_FALSE(game.finalStageEntered);
    EXPECT_EQ(game.totalTime, 0.0f);
    EXPECT_EQ(game.finalTime, 0.0f);
    EXPECT_EQ(game.tickTimer, 0.0f);
    EXPECT_EQ(game.loopsPlayed, 0);
    EXPECT_FALSE(game.finalMusicOn);
    EXPECT_FALSE(game.stopRequested);
    EXPECT_FALSE(game.tutorialRequested);
    EXPECT_FALSE(game.droneOn);
    EXPECT_FALSE(rig.game.view.finalStageShown);
    EXPECT_FALSE(rig.game.view.bannerVisible);
    EXPECT_EQ(game.exploreTimer, 12.0f);  // left for the shell
    EXPECT_NE(rig.logText().find("init routes !\nclearing routes\ndone clearing routes\n"), std::string::npos);
}

// World 0, and clearRoutes called with no routes at all must not fail.
TEST(GameSetup, ClearingWithoutRoutesStillResets)
{
    GameRig rig(0, false);
    Game& game = rig.game;
    game.clearRoutes();
    ASSERT_TRUE(game.routes.empty());
    game.score = 5.0f;
    game.startDrone();
    // The second clear still zeroes the score and stops the drone that startDrone began.
    game.clearRoutes();
    EXPECT_EQ(game.score, 0.0f);
    EXPECT_FALSE(game.droneOn);
    EXPECT_EQ(game.drones[0].getStatus(), sf::SoundSource::Stopped);
}

TEST(GameSetup, ClearingStopsEveryLayerOfTheRoutes)
{
    GameRig rig(2, false);
    rig.layerSounds[0][5].play();  // route 0 of track 2: its second extra sound
    // Any playing layer, not only the first sound of a route, must be stopped by clearRoutes.
    rig.layerSounds[3][2].play();
    rig.game.clearRoutes();
    EXPECT_EQ(rig.layerSounds[0][5].getStatus(), sf::SoundSource::Stopped);
    EXPECT_EQ(rig.layerSounds[3][2].getStatus(), sf::SoundSource::Stopped);
}
