#include "game/game.h"
#include "app/data_folder.h"

#include "game/world_tables.h"
#include "ui/interface.h"

#include <string>

namespace {
constexpr float droneVolume = 100.0f;
constexpr float breakMusicVolume = 60.0f;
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
}

void Game::pauseDrone()
{
    if (droneOn && currentDrone >= 0 && currentDrone < static_cast<int>(drones.size()))
        drones[currentDrone].pause();
}

void Game::resumeDrone()
{
    if (droneOn && currentDrone >= 0 && currentDrone < static_cast<int>(drones.size()))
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
