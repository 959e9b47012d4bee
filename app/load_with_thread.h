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
    // rest route by route. A file that cannot be decoded leaves its sound
    // silent and the loader goes on with the others; it ends with status -1
    // when any failed, 1 when all loaded.
    void run();

    // The files that failed, each once, as soon as the loader has ended; empty
    // while it runs and on every later call. For the main thread's log.
    std::vector<std::string> takeFailedFiles();

    std::vector<LevelSound>* touchSounds;
    std::vector<sf::SoundBuffer>* touchBuffers;
    std::vector<std::vector<LevelSound>>* layerSounds;
    std::vector<std::vector<sf::SoundBuffer>>* layerBuffers;
    int track;
    std::atomic<int> status;   // 0 loading, 1 done, -1 done with failed files
    sf::Thread thread;

private:
    // Written by the loader thread alone until it publishes its status; read
    // by the main thread only after it has seen that status.
    std::vector<std::string> failedFiles;
    bool failuresTaken = false;   // the main thread's own
};

std::string touchSoundFile(int track, int n);
std::string layerSoundFile(int track, int route, int layer);

// Ends the level's use of the sound lists: waits for the thread unless it is
// done, then destroys the loader (which empties the buffer lists). Returns the
// files that failed and were not taken yet.
std::vector<std::string> releaseLoader(std::unique_ptr<LoadWithThread>& loader);
