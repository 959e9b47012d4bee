#include "tools/sounds/ogg_file.h"

#include "tools/sounds/canvas.h"

#include <SFML/Audio/OutputSoundFile.hpp>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <mutex>

namespace {
// The Vorbis writer draws the stream serial number from std::rand() when the
// file opens; seeding and opening happen under one lock so every file gets the
// serial we chose.
std::mutex serialMutex;
}

bool writeOggFile(const std::string& path, const std::vector<float>& samples, unsigned serial, std::string& error)
{
    std::error_code folderError;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), folderError);
    if (folderError) {
        error = "cannot create the folder of " + path + ": " + folderError.message();
        return false;
    }
    sf::OutputSoundFile file;
    {
        std::lock_guard<std::mutex> lock(serialMutex);
        std::srand(serial);
        if (!file.openFromFile(path, soundSampleRate, 1)) {
            error = "cannot write " + path;
            return false;
        }
    }
    std::vector<sf::Int16> block;
    constexpr std::size_t blockSize = 65536;
    for (std::size_t first = 0; first < samples.size(); first += blockSize) {
        const std::size_t count = std::min(blockSize, samples.size() - first);
        block.resize(count);
        for (std::size_t i = 0; i < count; ++i) {
            const float value = std::clamp(samples[first + i], -1.0f, 1.0f);
            block[i] = static_cast<sf::Int16>(std::lround(value * 32767.0f));
        }
        file.write(block.data(), count);
    }
    // the file is finished and closed when `file` goes out of scope
    return true;
}
