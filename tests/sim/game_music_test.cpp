// Break music, drones, pause and resume, the mute switch and the explore music loop.
#include "sim/game_rig.h"
#include "app/level_clocks.h"

#include <gtest/gtest.h>

#include <algorithm>

TEST(GameMusic, BreakMusicOpensTheTracksFileOnly)
{
    GameRig rig(0, false);
    EXPECT_TRUE(rig.game.loadBreakMusic(3));
    EXPECT_FALSE(rig.game.loadBreakMusic(0));  // no file for track 0 in this folder
    writeBreakMusic(0);
    EXPECT_TRUE(rig.game.loadBreakMusic(0));
}

TEST(GameMusic, DroneStartsOnceAndStopDronesSilencesWhicheverPlays)
{
    GameRig rig(2, false);  // the level start has already started world 2's drone
    Game& game = rig.game;
    EXPECT_TRUE(game.droneOn);
    EXPECT_EQ(game.currentDrone, 2);

    // A second start while one plays changes nothing, even for another world.
    game.world = 0;
    game.startDrone();
    EXPECT_EQ(game.currentDrone, 2);
    EXPECT_EQ(game.drones[0].getStatus(), sf::SoundSource::Stopped);
    EXPECT_EQ(game.drones[2].getStatus(), sf::SoundSource::Playing);
    EXPECT_TRUE(game.drones[2].getLoop());
    EXPECT_FLOAT_EQ(game.drones[2].getVolume(), 100.0f);

    game.stopDrones();
    EXPECT_FALSE(game.droneOn);
    for (const sf::Sound& drone : game.drones) {
        EXPECT_EQ(drone.getStatus(), sf::SoundSource::Stopped);
        EXPECT_EQ(drone.getVolume(), 0.0f);
    }
}

TEST(GameMusic, FirstCatchFadesTheDroneOutInsteadOfCuttingIt)
{
    // At the usual frame time and at the longest one the main loop allows.
    for (float dt : {rigFrameTime, 1.0f / 12.0f}) {
        SCOPED_TRACE(::testing::Message() << "frame time " << dt);
        GameRig rig(2, false);
        Game& game = rig.game;
        sf::Sound& drone = game.drones[2];
        // route 1 has just caught its first creature
        game.routes[1].score = 1;
        game.routes[1].firstHit = true;
        rig.frame(Keys{}, dt);
        EXPECT_FALSE(game.droneOn);  // the board is no longer silent...
        EXPECT_EQ(drone.getStatus(), sf::SoundSource::Playing);  // ...but the drone is not cut
        EXPECT_FLOAT_EQ(drone.getVolume(), 100.0f);

        float previous = drone.getVolume();
        float faded = 0.0f;
        for (int frame = 0; frame < 60 && drone.getStatus() == sf::SoundSource::Playing; ++frame) {
            rig.frame(Keys{}, dt);
            if (drone.getStatus() != sf::SoundSource::Playing) {
                EXPECT_EQ(previous, 0.0f) << "stopped while still heard";
                break;
            }
            EXPECT_LT(drone.getVolume(), previous);
            previous = drone.getVolume();
            faded += dt;
        }
        EXPECT_EQ(drone.getStatus(), sf::SoundSource::Stopped);
        // a few milliseconds: at least a frame, at most a tenth of a second
        EXPECT_GE(faded, std::min(dt, 0.05f));
        EXPECT_LE(faded, 0.1f);
        EXPECT_FALSE(game.droneHeard());
    }
}

TEST(GameMusic, AFadingDronePausesWithTheLevelAndGivesWayToANewStart)
{
    GameRig rig(2, false);
    Game& game = rig.game;
    sf::Sound& drone = game.drones[2];
    game.fadeOutDrone();
    game.updateDroneFade(0.02f);
    const float partway = drone.getVolume();
    EXPECT_GT(partway, 0.0f);
    EXPECT_LT(partway, 100.0f);

    // A second request in the middle of the fade does not cut it short.
    game.fadeOutDrone();
    EXPECT_EQ(drone.getStatus(), sf::SoundSource::Playing);
    EXPECT_FLOAT_EQ(drone.getVolume(), partway);

    game.pauseSession();
    EXPECT_EQ(drone.getStatus(), sf::SoundSource::Paused);
    game.resumeSession();
    EXPECT_EQ(drone.getStatus(), sf::SoundSource::Playing);

    // The board fell silent again before the fade was over: the drone is back, whole.
    game.startDrone();
    EXPECT_TRUE(game.droneOn);
    game.updateDroneFade(1.0f);
    EXPECT_EQ(drone.getStatus(), sf::SoundSource::Playing);
    EXPECT_FLOAT_EQ(drone.getVolume(), 100.0f);
}

TEST(GameMusic, DronesThatWereNeverLoadedAreSkipped)
{
    GameRig rig(1, false);
    rig.game.stopDrones();
    rig.game.drones.clear();
    rig.game.startDrone();
    EXPECT_TRUE(rig.game.droneOn);
    rig.game.pauseDrone();
    rig.game.resumeDrone();
    rig.game.stopDrones();
    EXPECT_FALSE(rig.game.droneOn);
}

TEST(GameMusic, ResumeBringsBackLayersBeforeTheFinalStageAndTheMusicAfterIt)
{
    GameRig rig(1, false);
    Game& game = rig.game;
    Route& route = game.routes[0];
    route.currentLayer = 0;
    rig.layerSounds[0][0].play();

    game.pauseSession();
    EXPECT_TRUE(game.paused);
    EXPECT_EQ(rig.layerSounds[0][0].getStatus(), sf::SoundSource::Paused);
    EXPECT_EQ(game.drones[1].getStatus(), sf::SoundSource::Paused);
    EXPECT_TRUE(game.droneOn);

    game.resumeSession();
    EXPECT_FALSE(game.paused);
    EXPECT_EQ(rig.layerSounds[0][0].getStatus(), sf::SoundSource::Playing);
    EXPECT_EQ(game.drones[1].getStatus(), sf::SoundSource::Playing);
    EXPECT_EQ(game.music.getStatus(), sf::SoundSource::Stopped);

    // In the final stage the break music is what comes back.
    game.stopDrones();
    game.finalMusicOn = true;
    game.music.play();
    game.pauseSession();
    EXPECT_EQ(game.music.getStatus(), sf::SoundSource::Paused);
    rig.layerSounds[0][0].pause();
    game.resumeSession();
    EXPECT_EQ(game.music.getStatus(), sf::SoundSource::Playing);
    EXPECT_EQ(rig.layerSounds[0][0].getStatus(), sf::SoundSource::Paused);
}

TEST(GameMusic, MutePressedTwiceWithinTheAnimationCountsOnce)
{
    GameRig rig(1, false);
    Interface& iface = rig.iface;
    rig.game.toggleMute();
    EXPECT_EQ(iface.volume, 0.0f);
    rig.game.toggleMute();
    EXPECT_EQ(iface.volume, 0.0f);
    EXPECT_NE(rig.logText().find("animmutestage0\nanimmutestage1\n"), std::string::npos);

    for (int step = 0; step < 20 && iface.volumeAnimFrame != 8; ++step)
        iface.updateVolumeAnim(0.1f);
    ASSERT_EQ(iface.volumeAnimFrame, 8);
    rig.game.toggleMute();
    EXPECT_EQ(iface.volume, 1.0f);
}

TEST(GameMusic, ExploreMusicRestartsEachPassAndFadesIn)
{
    GameRig rig(3, true);  // track 1: 120 s
    Game& game = rig.game;
    game.finalMusicOn = true;
    game.music.play();

    game.finalTime = 119.9f;
    updateLevelClocks(game, rig.iface, 0.05f);
    EXPECT_EQ(game.loopsPlayed, 0);

    game.finalTime = 120.1f;
    updateLevelClocks(game, rig.iface, 0.1f);
    EXPECT_EQ(game.loopsPlayed, 1);
    EXPECT_NEAR(game.music.getVolume(), 0.2f * 60.0f, 0.01f);

    game.finalTime = 121.2f;
    updateLevelClocks(game, rig.iface, 0.1f);
    EXPECT_FLOAT_EQ(game.music.getVolume(), 60.0f);
    game.music.setVolume(33.0f);
    game.finalTime = 130.0f;
    updateLevelClocks(game, rig.iface, 0.1f);
    EXPECT_FLOAT_EQ(game.music.getVolume(), 33.0f);  // left alone after 1.5 s

    game.finalTime = 240.3f;
    updateLevelClocks(game, rig.iface, 0.1f);
    EXPECT_EQ(game.loopsPlayed, 2);
    EXPECT_NEAR(game.music.getVolume(), 0.4f * 60.0f, 0.01f);
    EXPECT_EQ(game.music.getStatus(), sf::SoundSource::Playing);

    rig.iface.volume = 0.0f;
    game.finalTime = 240.5f;
    updateLevelClocks(game, rig.iface, 0.1f);
    EXPECT_EQ(game.music.getVolume(), 0.0f);
}
