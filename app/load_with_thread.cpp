#include "app/load_with_thread.h"
#include "app/data_folder.h"
#include "game/world_tables.h"

#include <SFML/System/Err.hpp>
#include <iostream>
#include <mutex>
#include <streambuf>

namespace {

// SFML reports audio trouble (a file it cannot open, no sound device) on its
// one shared error stream, from whichever thread meets it: while a level
// loads, the loader and the main thread may write it at the same moment. This
// buffer lets one writer through at a time and passes the text on unchanged.
class OneWriterAtATime : public std::streambuf {
public:
    explicit OneWriterAtATime(std::streambuf* target_) : target(target_) {}

protected:
    int_type overflow(int_type c) override
    {
        std::lock_guard<std::mutex> lock(mutex);
        if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
        return target->sputc(traits_type::to_char_type(c));
    }
    std::streamsize xsputn(const char* text, std::streamsize count) override
    {
        std::lock_guard<std::mutex> lock(mutex);
        return target->sputn(text, count);
    }
    int sync() override
    {
        std::lock_guard<std::mutex> lock(mutex);
        return target->pubsync();
    }

private:
    std::streambuf* target;
    std::mutex mutex;
};

// Installed once, by the main thread, before the first loader starts. Never
// freed: SFML may still report errors while the program's statics go away.
void guardSfmlErrorStream()
{
    static const bool installed = [] {
        sf::err().rdbuf(new OneWriterAtATime(sf::err().rdbuf()));
        return true;
    }();
    (void)installed;
}

} // namespace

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
    guardSfmlErrorStream();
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
    for (int n = 1; n <= 4; ++n) {
        if (!(*touchBuffers)[n - 1].loadFromFile(dataFile(touchSoundFile(track, n)))) {
            status.store(-1, std::memory_order_release);
            std::cerr << "error loading touch!" << std::endl;
            return;
        }
        (*touchSounds)[n - 1].bind((*touchBuffers)[n - 1]);
    }
    auto loadLayer = [this](int route, int layer) {
        sf::SoundBuffer& buffer = (*layerBuffers)[route][layer - 1];
        if (!buffer.loadFromFile(dataFile(layerSoundFile(track, route, layer)))) {
            status.store(-1, std::memory_order_release);
            std::cerr << "error music!" << std::endl;
            return false;
        }
        (*layerSounds)[route][layer - 1].bind(buffer);
        return true;
    };
    // First layers first: they are what the routes start with.
    for (int route = 0; route < routeCount; ++route)
        if (!loadLayer(route, 1)) return;
    for (int route = 0; route < routeCount; ++route)
        for (int layer = 2; layer <= layerCount[track][route]; ++layer)
            if (!loadLayer(route, layer)) return;
    status.store(1, std::memory_order_release);
}

void releaseLoader(std::unique_ptr<LoadWithThread>& loader)
{
    if (!loader) return;
    if (loader->status.load(std::memory_order_acquire) != 1) loader->thread.wait();
    loader.reset();
}
