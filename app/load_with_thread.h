#pragma once
// Decodes a level's touch sounds and music layers on a second thread so the
// level can start at once. The main thread never waits for it during play; it
// waits only when the level is left or the program ends.
#include "audio/level_sound.h"

#include <SFML/Audio/SoundBuffer.hpp>
#include <SFML/System/Thread.hpp>
#include <atomic>
#include <memory>
#include <string>
#include <vector>

class LoadWithThread {
public:
    // The lists must already have their final sizes; the loader only fills them.
    LoadWithThread(std::vector<LevelSound>* touchSounds, std::vector<sf::SoundBuffer>* touchBuffers,
                   std::vector<std::vector<LevelSound>>* layerSounds,
                   std::vector<std::vector<sf::SoundBuffer>>* layerBuffers, int track);
    virtual ~LoadWithThread();
    LoadWithThread(const LoadWithThread&) = delete;
    LoadWithThread& operator=(const LoadWithThread&) = delete;

    // The thread body: touch sounds, then every route's first layer, then the
    // rest route by route. Stops at the first file that fails (status -1).
    void run();

    std::vector<LevelSound>* touchSounds;
    std::vector<sf::SoundBuffer>* touchBuffers;
    std::vector<std::vector<LevelSound>>* layerSounds;
    std::vector<std::vector<sf::SoundBuffer>>* layerBuffers;
    int track;
    std::atomic<int> status;   // 0 loading, 1 done, -1 failed
    sf::Thread thread;
};

std::string touchSoundFile(int track, int n);
std::string layerSoundFile(int track, int route, int layer);

// Ends the level's use of the sound lists: waits for the thread unless it is
// done, then destroys the loader (which empties the buffer lists).
void releaseLoader(std::unique_ptr<LoadWithThread>& loader);
