#include "app/load_with_thread.h"
#include "base/data_folder.h"
#include "audio/mix_levels.h"
#include "audio/sfml_error_filter.h"
#include "base/world_tables.h"

#include <iostream>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#include <utility>

std::string touchSoundFile(int track, int n)
{
    const std::string t = std::to_string(track + 1);
    return "vo_audio/zentrel_touches/zentrel_vo" + t + "/zentrel_vo" + t + "_touche" + std::to_string(n) + ".ogg";
}

std::string layerSoundFile(int track, int route, int layer)
{
    const std::string t = std::to_string(track + 1);
    return "vo_audio/zentrel_vo" + t + "_waves/zentrel_vo" + t + "_t" + std::to_string(route + 1) + "_" +
           std::to_string(layer) + ".ogg";
}

LoadWithThread::LoadWithThread(std::vector<LevelSound>* touchSounds_, std::vector<sf::SoundBuffer>* touchBuffers_,
                               std::vector<std::vector<LevelSound>>* layerSounds_,
                               std::vector<std::vector<sf::SoundBuffer>>* layerBuffers_, int track_)
    : touchSounds(touchSounds_), touchBuffers(touchBuffers_), layerSounds(layerSounds_),
      layerBuffers(layerBuffers_), track(track_), status(0), thread(&LoadWithThread::run, this)
{
    // SFML's error stream is shared with the loader thread from now on: the
    // filter passes on one whole message at a time. The game installs it at
    // start-up already; a loader made without the game (a test) does it here.
    installSfmlErrorFilter();
}

LoadWithThread::~LoadWithThread()
{
    // The thread must be over before its buffers go: wait first, then empty.
    thread.wait();
    for (auto& buffers : *layerBuffers) buffers.clear();
    layerBuffers->clear();
    touchBuffers->clear();
}

void LoadWithThread::run()
{
    // Decoding must never hold up a frame: on Linux a thread has a nice value
    // of its own, and the lowest one leaves the cores to drawing first.
    setpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid)), 19);
    for (int n = 1; n <= 4; ++n) {
        const std::string file = touchSoundFile(track, n);
        if (!(*touchBuffers)[n - 1].loadFromFile(dataFile(file))) {
            std::cerr << "error loading touch!" << std::endl;
            failedFiles.push_back(file);
            continue;
        }
        (*touchSounds)[n - 1].bind((*touchBuffers)[n - 1], mix::routePan[static_cast<std::size_t>(n - 1)]);
    }
    auto loadLayer = [this](int route, int layer) {
        const std::string file = layerSoundFile(track, route, layer);
        sf::SoundBuffer& buffer = (*layerBuffers)[route][layer - 1];
        if (!buffer.loadFromFile(dataFile(file))) {
            std::cerr << "error music!" << std::endl;
            failedFiles.push_back(file);
            return;
        }
        (*layerSounds)[route][layer - 1].bind(buffer, mix::routePan[static_cast<std::size_t>(route)]);
    };
    // First layers first: they are what the routes start with.
    for (int route = 0; route < routeCount; ++route) loadLayer(route, 1);
    for (int route = 0; route < routeCount; ++route)
        for (int layer = 2; layer <= layerCount[track][route]; ++layer) loadLayer(route, layer);
    status.store(failedFiles.empty() ? 1 : -1, std::memory_order_release);
}

std::vector<std::string> LoadWithThread::takeFailedFiles()
{
    if (failuresTaken || status.load(std::memory_order_acquire) == 0) return {};
    failuresTaken = true;
    return std::move(failedFiles);
}

std::vector<std::string> releaseLoader(std::unique_ptr<LoadWithThread>& loader)
{
    if (!loader) return {};
    if (loader->status.load(std::memory_order_acquire) != 1) loader->thread.wait();
    std::vector<std::string> failed = loader->takeFailedFiles();
    loader.reset();
    return failed;
}
