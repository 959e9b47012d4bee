// The Game's frame update: the silent start, the first catch, the way into the
// final stage in both modes, and the explore stop.
#include "sim/game_rig.h"
#include "support/test_support.h"
#include "app/level_clocks.h"
#include "board/route_tables.h"
#include "board/spawn_state.h"

#include <gtest/gtest.h>

#include <string>

namespace {

void putAllAtTop(Game& game)
{
    for (Route& route : game.routes)
        route.score = route.maxScore;
}

} // namespace

TEST(GameUpdate, FinalStageWaitsForRouteZeroAndStartsOnce)
{
    GameRig rig(0, false);
    Game& game = rig.game;
    putAllAtTop(game);

    // Another route reaching its final phase first does not start the music.
    game.routes[2].spawnState = SpawnFinal;
    for (int frame = 0; frame < 3; ++frame) {
        for (Route& route : game.routes)
            route.stopRequest = false;
        game.update(0.0f);
        EXPECT_EQ(game.routesAtTop, 4);
        for (const Route& route : game.routes)
            EXPECT_TRUE(route.stopRequest);
    }
    EXPECT_FALSE(game.finalMusicOn);
    EXPECT_EQ(rig.logText().find("starting final music!"), std::string::npos);

    game.routes[0].spawnState = SpawnFinal;
    game.update(0.0f);
    EXPECT_EQ(countOf(rig.logText(), "starting final music!\n"), 1);
    EXPECT_NE(rig.logText().find("final stage\nJUST SET TIMER EXPLORE TO 137\nthis should be equal: 137\n"),
              std::string::npos);
    EXPECT_TRUE(game.finalMusicOn);
    EXPECT_TRUE(rig.game.view.finalStageShown);
    EXPECT_TRUE(rig.game.view.bannerVisible);
    EXPECT_TRUE(game.finalStageEntered);
    EXPECT_EQ(game.routesAtTop, 0);
    EXPECT_FLOAT_EQ(game.exploreTimer, 137.0f);
    EXPECT_EQ(game.music.getStatus(), sf::SoundSource::Playing);
    EXPECT_FLOAT_EQ(game.music.getVolume(), 60.0f);

    // From now on no route is counted, and entering again restarts nothing.
    game.finalTime = 5.0f;
    game.update(0.0f);
    EXPECT_TRUE(game.finalStageEntered);
    EXPECT_EQ(game.routesAtTop, 0);
    game.enterFinalStage();
    EXPECT_FLOAT_EQ(game.finalTime, 5.0f);
    EXPECT_EQ(countOf(rig.logText(), "starting final music!\n"), 1);

    // The banner goes once the final stage has lasted eight seconds.
    EXPECT_TRUE(rig.game.view.bannerVisible);
    game.finalTime = 8.01f;
    game.update(0.0f);
    EXPECT_FALSE(rig.game.view.bannerVisible);
}

TEST(GameUpdate, AFirstCatchBeforeTheLayersAreLoadedKeepsTheDroneUntilOneIsHeard)
{
    // World 2 (track 2): long layers, the slowest to load. The level loader has
    // not bound any of them when the first catch comes.
    GameRig rig(2, false);
    Game& game = rig.game;
    for (std::vector<LevelSound>& list : rig.layerSounds)
        for (LevelSound& sound : list) sound = LevelSound();
    game.routes[2].firstHit = true;
    game.routes[2].score = 1;
    game.update(0.0f);
    EXPECT_NE(rig.logText().find("first grab !\n"), std::string::npos);
    for (int frame = 0; frame < 120; ++frame) game.update(rigFrameTime);
    ASSERT_TRUE(game.routes[2].started);
    EXPECT_TRUE(game.droneOn) << "the board fell silent while the layers loaded";
    EXPECT_FALSE(game.droneFading);

    // The files are in: the route's layer comes in where the measure is, and the
    // drone gives way.
    for (std::vector<LevelSound>& list : rig.layerSounds)
        for (LevelSound& sound : list) sound.bind(rig.board.buffer);
    const float inStep = game.routes[2].phrasePosition();
    game.update(0.0f);
    const LevelSound& layer = rig.layerSounds[2][0];
    EXPECT_EQ(layer.getStatus(), sf::SoundSource::Playing);
    EXPECT_NEAR(layer.getPlayingOffset().asSeconds(), inStep, 0.1f);
    EXPECT_GT(layer.getVolume(), 0.0f);
    EXPECT_FALSE(game.droneOn);
    EXPECT_TRUE(game.droneFading);
}

TEST(GameUpdate, SilentBoardBringsTheDroneBackAndTheNextCatchStopsIt)
{
    GameRig rig(3, false);
    Game& game = rig.game;
    ASSERT_TRUE(game.droneOn);
    EXPECT_EQ(game.drones[3].getStatus(), sf::SoundSource::Playing);

    // The first catch: the drone fades out, grab hint dimmed, every route asked to start.
    game.routes[2].firstHit = true;
    game.routes[2].score = 1;  // the catch has raised its route's score
    game.update(0.0f);
    EXPECT_FALSE(game.droneOn);
    EXPECT_TRUE(game.droneFading);
    EXPECT_EQ(game.drones[3].getStatus(), sf::SoundSource::Playing);
    EXPECT_FALSE(rig.game.view.grabHint);
    rig.iface.showLevelTexts();
    EXPECT_EQ(rig.iface.labelSprites[LabelExplore].getColor(), sf::Color(255, 255, 255, 255));
    EXPECT_NE(rig.logText().find("first grab !\n"), std::string::npos);
    for (const Route& route : game.routes)
        EXPECT_TRUE(route.startRequest);

    // The routes start their music on their next update; then every score falls to 0.
    game.update(0.0f);
    ASSERT_TRUE(game.routes[0].started);
    for (Route& route : game.routes) {
        route.score = 0;
        route.currentLayer = 0;
    }
    rig.layerSounds[1][0].play();
    game.update(0.0f);
    EXPECT_TRUE(game.droneOn);
    EXPECT_EQ(game.drones[3].getStatus(), sf::SoundSource::Playing);
    for (const Route& route : game.routes) {
        EXPECT_FALSE(route.started);
        EXPECT_EQ(route.currentLayer, -1);
        EXPECT_EQ(route.nextLayer, -1);
    }
    EXPECT_EQ(rig.layerSounds[1][0].getStatus(), sf::SoundSource::Stopped);

    game.routes[0].firstHit = true;
    game.routes[0].score = 1;
    game.update(0.0f);
    EXPECT_FALSE(game.droneOn);
    for (int frame = 0; frame < 3; ++frame)
        game.update(0.05f);
    EXPECT_EQ(game.drones[3].getStatus(), sf::SoundSource::Stopped);
}

TEST(GameUpdate, ExploreFinalStageStartsAtOnce)
{
    GameRig rig(1, true);
    Game& game = rig.game;
    putAllAtTop(game);
    game.update(0.0f);
    for (const Route& route : game.routes)
        EXPECT_TRUE(route.finalPhase);
    EXPECT_TRUE(game.finalMusicOn);
    EXPECT_TRUE(game.finalStageEntered);
    EXPECT_EQ(game.routesAtTop, 0);
    EXPECT_FLOAT_EQ(game.exploreTimer, 112.0f);
    EXPECT_EQ(rig.logText().find("starting final music!"), std::string::npos);
}

TEST(GameUpdate, ExploreClockTicksAtMostOncePerFrame)
{
    GameRig rig(0, true);
    rig.game.update(0.25f);
    EXPECT_NEAR(rig.game.tickTimer, 0.15f, 1e-6f);
    EXPECT_FLOAT_EQ(rig.game.totalTime, 0.25f);
}

TEST(GameUpdate, MissOnAnEmptyGaugeStopsTheExploreRun)
{
    GameRig rig(2, true);
    Game& game = rig.game;
    game.music.play();
    rig.layerSounds[0][1].play();
    game.routes[3].gaugeEmptyMiss = true;
    game.update(0.0f);
    EXPECT_TRUE(game.stopRequested);
    EXPECT_TRUE(game.routes[3].gaugeEmptyMiss);
    EXPECT_EQ(game.music.getStatus(), sf::SoundSource::Stopped);
    EXPECT_EQ(rig.layerSounds[0][1].getStatus(), sf::SoundSource::Stopped);

    // The clocks show the result and clear the request.
    EXPECT_TRUE(updateLevelClocks(game, rig.iface, rigFrameTime));
    EXPECT_EQ(rig.iface.screen, Results);
    EXPECT_FALSE(game.stopRequested);
}

TEST(GameUpdate, FinishRequestSendsEveryRouteToItsFinalPhase)
{
    GameRig rig(3, false);
    rig.game.finishRequested = true;
    rig.game.update(0.0f);
    EXPECT_FALSE(rig.game.finishRequested);
    for (const Route& route : rig.game.routes)
        EXPECT_TRUE(route.stopRequest);
}

// What the level shows of the player's grabs follows the routes frame by frame:
// every creature counted once by its outcome, the catches in time in a row
// broken by a creature let by, the routes that stand where the final stage asks.
TEST(GameUpdate, TheViewFollowsTheGrabsTheStreakAndTheReadyRoutes)
{
    GameRig rig(1, false, 3);
    Game& game = rig.game;
    const Player inTime = inTimePlayer();
    auto checkRoutes = [&game] {
        int ready = 0;
        for (std::size_t k = 0; k < 4; ++k) {
            const Route& route = game.routes[k];
            EXPECT_EQ(game.view.tallies[k].inTime, route.tally.inTime);
            EXPECT_EQ(game.view.tallies[k].missed, route.tally.missed);
            EXPECT_EQ(game.view.grabMarks[k].judgement, route.grabMark.judgement);
            EXPECT_EQ(game.view.gaugeLevels[k], route.gaugeLevel);
            if (route.levelOf(route.score) > finalStageLevel) ++ready;
        }
        EXPECT_EQ(game.view.routesReady, ready);
    };

    // Every creature caught in time: the streak is every catch so far.
    for (int frame = 0; frame < 60 * 40; ++frame) rig.frame(inTime(game));
    checkRoutes();
    EXPECT_GT(game.view.runTally().inTime, 10);
    EXPECT_EQ(game.view.runTally().notInTime(), 0);
    EXPECT_EQ(game.view.streak, game.view.runTally().inTime);

    // Hands off until a creature goes by (those caught already still count):
    // the streak is broken, the best kept.
    int firstRun = 0;
    for (int frames = 0; game.view.runTally().missed == 0 && frames < 60 * 30; ++frames) {
        firstRun = game.view.runTally().inTime;
        rig.frame({});
    }
    EXPECT_EQ(game.view.streak, 0);
    EXPECT_EQ(game.view.bestStreak, firstRun);
    checkRoutes();

    // Let the creatures out there go by, then catch in time again: a new streak.
    for (int frame = 0; frame < 60 * 3; ++frame) rig.frame({});
    const GrabTally before = game.view.runTally();
    for (int frame = 0; frame < 60 * 20; ++frame) rig.frame(inTime(game));
    checkRoutes();
    EXPECT_EQ(game.view.runTally().missed, before.missed);
    EXPECT_EQ(game.view.streak, game.view.runTally().inTime - before.inTime);
    EXPECT_EQ(game.view.bestStreak, std::max(firstRun, game.view.streak));

    game.initRoutes();   // a restart starts the feedback over
    EXPECT_EQ(game.view.streak, 0);
    EXPECT_EQ(game.view.bestStreak, 0);
    EXPECT_EQ(game.view.runTally().creatures(), 0);
}
