#include "game/game.h"
#include "app/data_folder.h"

#include "audio/mix_levels.h"
#include "game/world_tables.h"
#include "ui/interface.h"

#include <algorithm>
#include <string>

namespace {
using mix::breakMusicVolume;
using mix::droneVolume;
constexpr int soundOnFrame = 0;
constexpr int mutedFrame = 8;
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

void Game::startDrone()
{
    if (droneOn)
        return;
    // A drone still fading out is cut short: the new one takes over at once.
    if (droneFading)
        stopDrones();
    currentDrone = world;
    // The drones are loaded at start-up; without them the board simply stays quiet.
    if (currentDrone >= 0 && currentDrone < static_cast<int>(drones.size())) {
        sf::Sound& drone = drones[currentDrone];
        drone.play();
        drone.setLoop(true);
        drone.setVolume(droneVolume * iface->volume);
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
    droneFadeLeft = mix::droneFadeSeconds;
}

void Game::updateDroneFade(float dt)
{
    if (!droneFading)
        return;
    // Stopped one frame after its volume reached 0, so the audio device has
    // lowered it all the way when the sound ends.
    if (droneFadeLeft <= 0.0f || currentDrone < 0 || currentDrone >= static_cast<int>(drones.size())) {
        stopDrones();
        return;
    }
    droneFadeLeft = std::max(0.0f, droneFadeLeft - dt);
    drones[currentDrone].setVolume(droneVolume * iface->volume * droneFadeLeft / mix::droneFadeSeconds);
}

bool Game::droneHeard() const
{
    return droneOn || droneFading;
}

void Game::pauseDrone()
{
    if (droneHeard() && currentDrone >= 0 && currentDrone < static_cast<int>(drones.size()))
        drones[currentDrone].pause();
}

void Game::resumeDrone()
{
    if (droneHeard() && currentDrone >= 0 && currentDrone < static_cast<int>(drones.size()))
        drones[currentDrone].play();
}

void Game::pauseSession()
{
    pauseDrone();
    if (finalMusicOn)
        music.pause();
    for (Route& route : routes)
        route.pauseSounds(exploreMode);
    paused = true;
}

void Game::resumeSession()
{
    // Before the final stage the routes carry the music; after it, the break music does.
    if (!finalMusicOn) {
        for (Route& route : routes)
            route.resumeSounds(exploreMode);
    } else {
        music.play();
    }
    resumeDrone();
    paused = false;
}

void Game::toggleMute()
{
    *log << "animmutestage" << iface->volumeAnimFrame << std::endl;
    // Frames 1 to 7: the icon is still turning, so the press is ignored.
    if (iface->volumeAnimFrame == soundOnFrame) {
        iface->volume = 0.0f;
        iface->startVolumeAnim();
    } else if (iface->volumeAnimFrame == mutedFrame) {
        iface->volume = 1.0f;
        iface->startVolumeAnim();
    }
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
        music.play();
        music.setVolume(0.0f);
    }
    if (position <= fadeInSeconds)
        music.setVolume(position * breakMusicVolume * iface->volume);
    else if (position <= holdUntilSeconds)
        music.setVolume(breakMusicVolume * iface->volume);
}
