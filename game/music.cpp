#include "game/game.h"
#include "base/data_folder.h"

#include "audio/mix_levels.h"
#include "base/world_tables.h"

#include <algorithm>
#include <string>

namespace {
using mix::breakMusicVolume;
using mix::droneVolume;
// The restarted break music fades in over its first second, then holds until 1.5 s.
constexpr float fadeInSeconds = 1.0f;
constexpr float holdUntilSeconds = 1.5f;
}

std::string breakMusicFile(int track)
{
    const std::string n = std::to_string(track + 1);
    return "vo_audio/zentrel_vo" + n + "_waves/zentrel_vo" + n + "_break_scoring.ogg";
}

bool Game::loadBreakMusic(int track)
{
    return music.openFromFile(dataFile(breakMusicFile(track)));
}

bool Game::hasDrone() const
{
    return currentDrone >= 0 && currentDrone < static_cast<int>(drones.size());
}

void Game::applyDroneVolume()
{
    if (hasDrone())
        drones[currentDrone].setVolume(droneVolume * sound->volume * droneFade.level * pauseGain.level);
}

void Game::startDrone()
{
    // The drone is wanted again: no first catch is waiting for its layers.
    droneWaitsForLayers = false;
    if (droneOn)
        return;
    // The same drone still fading out turns round and fades back in from where it is.
    if (droneFading && currentDrone == world) {
        droneFading = false;
        droneOn = true;
        return;
    }
    // Another drone still fading out is cut short: the new one takes over at once.
    if (droneFading)
        stopDrones();
    currentDrone = world;
    // The drones are loaded at start-up; without them the board simply stays quiet.
    // Started at full volume in one sample the drone would click: it starts
    // silent and updateDroneFade brings it in.
    if (hasDrone()) {
        sf::Sound& drone = drones[currentDrone];
        droneFade = FadeLevel{0.0f, 0.0f};
        applyDroneVolume();
        drone.setLoop(true);
        drone.play();
    }
    droneOn = true;
}

void Game::stopDrones()
{
    for (sf::Sound& drone : drones) {
        drone.setVolume(0.0f);
        drone.stop();
    }
    droneOn = false;
    droneFading = false;
    droneFade = FadeLevel{0.0f, 0.0f};
}

void Game::fadeOutDrone()
{
    if (droneFading)
        return;
    if (!droneOn) {
        stopDrones();
        return;
    }
    // Stopped in one sample the drone would click; it fades out instead, and
    // the board counts as silent no longer from this moment on.
    droneOn = false;
    droneFading = true;
}

void Game::updateDroneFade(float dt)
{
    if (droneFading) {
        // Stopped only once it has been silent a while, so the audio device has
        // lowered it all the way when the sound ends.
        if (!hasDrone() || droneFade.lower(dt, mix::droneFadeSeconds)) {
            stopDrones();
            return;
        }
    } else if (droneOn && droneFade.level < 1.0f) {
        droneFade.raise(dt, mix::droneFadeInSeconds);
    } else {
        return;
    }
    applyDroneVolume();
}

bool Game::droneHeard() const
{
    return droneOn || droneFading;
}

void Game::pauseDrone()
{
    if (droneHeard() && hasDrone())
        drones[currentDrone].pause();
}

void Game::resumeDrone()
{
    if (droneHeard() && hasDrone())
        drones[currentDrone].play();
}

void Game::setMusicVolume(float volume)
{
    musicVolume = volume;
    music.setVolume(musicVolume * pauseGain.level);
}

void Game::applyPauseGain()
{
    applyDroneVolume();
    music.setVolume(musicVolume * pauseGain.level);
    for (Route& route : routes)
        route.setSoundFade(pauseGain.level);
}

void Game::pauseSession()
{
    paused = true;
    if (!soundsPaused)
        pauseFade = PauseFade::Out;
}

void Game::resumeSession()
{
    // Paused before the fade was over, the sounds still play: they only fade back in.
    if (soundsPaused) {
        // Before the final stage the routes carry the music; after it, the break music does.
        if (!finalMusicOn) {
            for (Route& route : routes)
                route.resumeSounds(exploreMode);
        } else {
            music.play();
        }
        resumeDrone();
        soundsPaused = false;
    }
    pauseFade = pauseGain.level < 1.0f ? PauseFade::In : PauseFade::None;
    paused = false;
}

void Game::updatePauseFade(float dt)
{
    if (pauseFade == PauseFade::Out) {
        // Paused only once silent a while, as the drone is stopped.
        if (pauseGain.lower(dt, mix::pauseFadeSeconds)) {
            pauseDrone();
            if (finalMusicOn)
                music.pause();
            for (Route& route : routes)
                route.pauseSounds(exploreMode);
            soundsPaused = true;
            pauseFade = PauseFade::None;
            return;
        }
    } else if (pauseFade == PauseFade::In) {
        pauseGain.raise(dt, mix::pauseFadeSeconds);
        if (pauseGain.level >= 1.0f)
            pauseFade = PauseFade::None;
    } else {
        return;
    }
    applyPauseGain();
}

void Game::toggleMute()
{
    *log << "animmutestage" << sound->frame << std::endl;
    sound->toggle();
}

void Game::loopExploreMusic()
{
    const int length = trackLength[worldTrack[world]];
    if (!(finalTime > static_cast<float>(length)))
        return;
    const int passes = static_cast<int>(finalTime) / length;
    const float position = finalTime - static_cast<float>(passes * length);
    if (passes > loopsPlayed) {
        loopsPlayed = passes;
        music.setPlayingOffset(sf::Time::Zero);
        setMusicVolume(0.0f);
        music.play();
    }
    if (position <= fadeInSeconds)
        setMusicVolume(position * breakMusicVolume * sound->volume);
    else if (position <= holdUntilSeconds)
        setMusicVolume(breakMusicVolume * sound->volume);
}
