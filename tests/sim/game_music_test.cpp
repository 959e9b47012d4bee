// Break music, drones, pause and resume, the mute switch and the explore music loop.
#include "sim/game_rig.h"
#include "app/level_clocks.h"
#include "audio/mix_levels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>

namespace {

// Frames of the pause fade alone, until it is over.
void settlePauseFade(Game& game)
{
    for (int f = 0; f < 60 && game.pauseFade != Game::PauseFade::None; ++f)
        game.updatePauseFade(rigFrameTime);
    ASSERT_EQ(game.pauseFade, Game::PauseFade::None);
}

struct FadeTimes {
    float toSilence = 0.0f;   // from the first frame to the first silent one
    float toStop = 0.0f;      // from the first frame to the one that stopped or paused it
};

// Runs frames until the sound is stopped (or paused), checking that its volume
// falls every frame until it is 0, stays 0, and that it stops only when silent.
FadeTimes followFadeOut(const std::function<void()>& frame, const std::function<float()>& volume,
                        const std::function<bool()>& stopped, float dt)
{
    FadeTimes times;
    float previous = volume();
    for (int f = 0; f < 60 && !stopped(); ++f) {
        frame();
        times.toStop += dt;
        if (stopped()) {
            EXPECT_EQ(previous, 0.0f) << "stopped while still heard";
            break;
        }
        if (previous > 0.0f) {
            EXPECT_LT(volume(), previous);
            times.toSilence += dt;
        } else {
            EXPECT_EQ(volume(), 0.0f);
        }
        previous = volume();
    }
    EXPECT_TRUE(stopped());
    // a few tens of milliseconds to silence, then silent a while before the stop
    EXPECT_GE(times.toSilence, std::min(dt, 0.03f));
    EXPECT_LE(times.toSilence, 0.1f);
    EXPECT_GE(times.toStop - times.toSilence, mix::silentBeforeStopSeconds - 0.001f);
    EXPECT_LE(times.toStop, times.toSilence + mix::silentBeforeStopSeconds + dt);
    return times;
}

} // namespace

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

    game.stopDrones();
    EXPECT_FALSE(game.droneOn);
    for (const sf::Sound& drone : game.drones) {
        EXPECT_EQ(drone.getStatus(), sf::SoundSource::Stopped);
        EXPECT_EQ(drone.getVolume(), 0.0f);
    }
}

TEST(GameMusic, TheDroneFadesInWhereverItStarts)
{
    struct Case {
        const char* name;
        int world;
        bool explore;
        bool fellSilent;   // restarted by the board falling silent, not by the level start
        float soundSwitch;
    };
    const Case cases[] = {
        {"level start", 2, false, false, 1.0f},
        {"explore", 3, true, false, 1.0f},
        {"board fell silent", 1, false, true, 1.0f},
        {"muted", 2, false, false, 0.0f},
    };
    for (const Case& c : cases) {
        for (float dt : {rigFrameTime, 1.0f / 12.0f}) {
            SCOPED_TRACE(::testing::Message() << c.name << ", frame time " << dt);
            GameRig rig(c.world, c.explore);
            Game& game = rig.game;
            sf::Sound& drone = game.drones[c.world];
            if (c.fellSilent) {
                // The music had come in, and every route is back at zero.
                game.stopDrones();
                for (Route& route : game.routes) route.started = true;
                rig.frame(Keys{}, dt);
                ASSERT_TRUE(game.droneOn);
            } else if (c.soundSwitch != 1.0f) {
                game.stopDrones();
                rig.iface.soundSwitch.volume = c.soundSwitch;
                game.startDrone();
            }
            EXPECT_EQ(drone.getStatus(), sf::SoundSource::Playing);
            EXPECT_EQ(drone.getVolume(), 0.0f);   // not at full volume in one sample

            const float full = 100.0f * c.soundSwitch;
            float previous = 0.0f;
            float rise = 0.0f;
            for (int frame = 0; frame < 60 && previous < full; ++frame) {
                rig.frame(Keys{}, dt);
                EXPECT_GT(drone.getVolume(), previous);
                previous = drone.getVolume();
                rise += dt;
            }
            EXPECT_FLOAT_EQ(drone.getVolume(), full);
            if (full > 0.0f) {
                // a few tens of milliseconds: more than one short frame, at most a tenth of a second
                EXPECT_GE(rise, std::min(dt, 0.03f));
                EXPECT_LE(rise, 0.1f);
            }
            rig.frame(Keys{}, dt);
            EXPECT_FLOAT_EQ(drone.getVolume(), full);
        }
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
        for (int frame = 0; frame < 10; ++frame) rig.frame(Keys{}, dt);
        ASSERT_FLOAT_EQ(drone.getVolume(), 100.0f);   // the drone has come in
        // route 1 has just caught its first creature
        game.routes[1].score = 1;
        game.routes[1].firstHit = true;
        rig.frame(Keys{}, dt);
        EXPECT_FALSE(game.droneOn);  // the board is no longer silent...
        EXPECT_EQ(drone.getStatus(), sf::SoundSource::Playing);  // ...but the drone is not cut
        EXPECT_FLOAT_EQ(drone.getVolume(), 100.0f);

        followFadeOut([&] { rig.frame(Keys{}, dt); }, [&] { return drone.getVolume(); },
                      [&] { return drone.getStatus() == sf::SoundSource::Stopped; }, dt);
        EXPECT_FALSE(game.droneHeard());
    }
}

TEST(GameMusic, AFadingDronePausesWithTheLevelAndGivesWayToANewStart)
{
    GameRig rig(2, false);
    Game& game = rig.game;
    sf::Sound& drone = game.drones[2];
    game.updateDroneFade(1.0f);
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
    settlePauseFade(game);
    EXPECT_EQ(drone.getStatus(), sf::SoundSource::Paused);
    game.resumeSession();
    settlePauseFade(game);
    EXPECT_EQ(drone.getStatus(), sf::SoundSource::Playing);
    EXPECT_FLOAT_EQ(drone.getVolume(), partway);

    // The board fell silent again before the fade was over: the drone turns
    // round where it is, neither cut nor jumping, and is back whole.
    game.startDrone();
    EXPECT_TRUE(game.droneOn);
    EXPECT_EQ(drone.getStatus(), sf::SoundSource::Playing);
    EXPECT_FLOAT_EQ(drone.getVolume(), partway);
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
    settlePauseFade(game);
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
    settlePauseFade(game);
    EXPECT_EQ(game.music.getStatus(), sf::SoundSource::Paused);
    rig.layerSounds[0][0].pause();
    game.resumeSession();
    EXPECT_EQ(game.music.getStatus(), sf::SoundSource::Playing);
    EXPECT_EQ(rig.layerSounds[0][0].getStatus(), sf::SoundSource::Paused);
}

TEST(GameMusic, PauseFadesTheSoundsOutAndResumeFadesThemBackIn)
{
    // At the usual frame time and at the longest one the main loop allows.
    for (float dt : {rigFrameTime, 1.0f / 12.0f}) {
        SCOPED_TRACE(::testing::Message() << "frame time " << dt);
        GameRig rig(1, false);
        Game& game = rig.game;
        for (int frame = 0; frame < 10; ++frame) rig.frame(Keys{}, dt);   // the drone has come in
        // Route 0 plays its first layer, the next one runs silently beside it.
        Route& route = game.routes[0];
        route.currentLayer = 0;
        route.nextLayer = 1;
        LevelSound& layer = rig.layerSounds[0][0];
        LevelSound& next = rig.layerSounds[0][1];
        layer.setVolume(50.0f);
        layer.play();
        next.setVolume(0.0f);
        next.play();
        sf::Sound& drone = game.drones[1];
        auto heard = [&] { return std::array<float, 3>{drone.getVolume(), layer.heardVolume(), next.heardVolume()}; };
        auto step = [&](std::vector<sf::Event> events) {
            LevelFrameInput input;
            input.frameTime = dt;
            input.events = std::move(events);
            rig.step(input);
        };
        const std::array<float, 3> before = heard();
        ASSERT_EQ(before, (std::array<float, 3>{100.0f, 50.0f, 0.0f}));

        // Space: the world stops at once; the sounds follow over a few frames
        // and are paused only once they are silent.
        const float clock = game.totalTime;
        bool pressed = false;
        // The layer follows the drone: half its volume all the way down, and paused with it.
        auto frame = [&] {
            if (pressed) rig.frame(Keys{}, dt);
            else step({keyPress(sf::Keyboard::Space)});
            pressed = true;
            EXPECT_TRUE(game.paused);
            if (drone.getStatus() == sf::SoundSource::Playing) {
                EXPECT_FLOAT_EQ(layer.heardVolume(), drone.getVolume() / 2.0f);
                EXPECT_EQ(layer.getStatus(), sf::SoundSource::Playing);
            }
        };
        followFadeOut(frame, [&] { return drone.getVolume(); },
                      [&] { return drone.getStatus() == sf::SoundSource::Paused; }, dt);
        EXPECT_EQ(heard(), (std::array<float, 3>{0.0f, 0.0f, 0.0f}));
        EXPECT_EQ(layer.getStatus(), sf::SoundSource::Paused);
        EXPECT_EQ(next.getStatus(), sf::SoundSource::Paused);
        EXPECT_EQ(layer.getVolume(), 50.0f);   // the route's own volume is left alone
        for (int frame = 0; frame < 600 && rig.game.view.panel.opening; ++frame) rig.frame(Keys{}, dt);
        EXPECT_EQ(game.totalTime, clock);

        // Space again: once the panel is away the sounds play on from where
        // they were, silent at first.
        step({keyPress(sf::Keyboard::Space)});
        for (int frame = 0; frame < 600 && game.paused; ++frame) {
            EXPECT_EQ(drone.getStatus(), sf::SoundSource::Paused);
            rig.frame(Keys{}, dt);
        }
        ASSERT_FALSE(game.paused);
        EXPECT_GT(game.totalTime, clock);   // the world goes on at once
        EXPECT_EQ(drone.getStatus(), sf::SoundSource::Playing);
        EXPECT_EQ(layer.getStatus(), sf::SoundSource::Playing);
        EXPECT_EQ(heard(), (std::array<float, 3>{0.0f, 0.0f, 0.0f}));
        // A volume the route sets meanwhile carries on under the fade.
        layer.setVolume(25.0f);
        std::array<float, 3> previous = heard();
        float risen = 0.0f;
        for (int frame = 0; frame < 60 && previous[0] < 100.0f; ++frame) {
            rig.frame(Keys{}, dt);
            EXPECT_GT(heard()[0], previous[0]);
            EXPECT_GT(heard()[1], previous[1]);
            previous = heard();
            risen += dt;
        }
        EXPECT_EQ(heard(), (std::array<float, 3>{100.0f, 25.0f, 0.0f}));
        EXPECT_GE(risen, std::min(dt, 0.03f));
        EXPECT_LE(risen, 0.1f);
    }
}

TEST(GameMusic, PausingAgainBeforeTheFadeIsOverTurnsItRound)
{
    GameRig rig(1, false);
    Game& game = rig.game;
    sf::Sound& drone = game.drones[1];
    game.updateDroneFade(1.0f);
    game.pauseSession();
    game.updatePauseFade(0.02f);
    const float partway = drone.getVolume();
    ASSERT_GT(partway, 0.0f);
    ASSERT_LT(partway, 100.0f);

    // Resumed while still fading out: nothing was paused, so nothing restarts;
    // the volume climbs back from where it is.
    game.resumeSession();
    EXPECT_EQ(drone.getStatus(), sf::SoundSource::Playing);
    EXPECT_FLOAT_EQ(drone.getVolume(), partway);
    game.updatePauseFade(0.01f);
    EXPECT_GT(drone.getVolume(), partway);
    // And paused again halfway up: down again from there.
    const float higher = drone.getVolume();
    game.pauseSession();
    game.updatePauseFade(0.01f);
    EXPECT_LT(drone.getVolume(), higher);
    settlePauseFade(game);
    EXPECT_EQ(drone.getStatus(), sf::SoundSource::Paused);
}

TEST(GameMusic, LeavingInTheMiddleOfAPauseFadeStopsEverythingAndLeavesNoFade)
{
    // The fade frames run before the level is left: in the fade out, paused, in the fade in.
    struct Case {
        const char* name;
        int fadeOutFrames;
        bool resumed;
    };
    const Case cases[] = {{"fading out", 1, false}, {"paused", 10, false}, {"fading in", 10, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameRig rig(1, false);
        Game& game = rig.game;
        game.updateDroneFade(1.0f);
        game.routes[0].currentLayer = 0;
        LevelSound& layer = rig.layerSounds[0][0];
        layer.setVolume(50.0f);
        layer.play();
        game.pauseSession();
        for (int frame = 0; frame < c.fadeOutFrames; ++frame) game.updatePauseFade(rigFrameTime);
        if (c.resumed) {
            game.resumeSession();
            game.updatePauseFade(rigFrameTime);
        }

        game.clearRoutes();
        for (const sf::Sound& drone : game.drones) EXPECT_EQ(drone.getStatus(), sf::SoundSource::Stopped);
        EXPECT_EQ(layer.getStatus(), sf::SoundSource::Stopped);

        // The next level (a restart reuses the same sounds) plays at full volume.
        game.initRoutes();
        game.startDrone();
        game.updateDroneFade(1.0f);
        game.updatePauseFade(rigFrameTime);
        EXPECT_FLOAT_EQ(game.drones[1].getVolume(), 100.0f);
        layer.setVolume(50.0f);
        EXPECT_FLOAT_EQ(layer.heardVolume(), 50.0f);
    }
}

TEST(GameMusic, MutePressedTwiceWithinTheAnimationCountsOnce)
{
    GameRig rig(1, false);
    Interface& iface = rig.iface;
    const SoundSwitch& sound = iface.soundSwitch;
    rig.game.toggleMute();
    EXPECT_EQ(sound.volume, 0.0f);
    rig.game.toggleMute();
    EXPECT_EQ(sound.volume, 0.0f);
    EXPECT_NE(rig.logText().find("animmutestage0\nanimmutestage1\n"), std::string::npos);

    for (int step = 0; step < 20 && sound.frame != 8; ++step)
        iface.updateVolumeAnim(0.1f);
    ASSERT_EQ(sound.frame, 8);
    rig.game.toggleMute();
    EXPECT_EQ(sound.volume, 1.0f);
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

    rig.iface.soundSwitch.volume = 0.0f;
    game.finalTime = 240.5f;
    updateLevelClocks(game, rig.iface, 0.1f);
    EXPECT_EQ(game.music.getVolume(), 0.0f);
}
