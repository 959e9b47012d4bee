// The level loader: what gets loaded in which order, what stays silent after a
// failure, and leaving a level while the loader is still at work. The last test
// is the one the ThreadSanitizer build runs over and over.
#include "app/load_with_thread.h"
#include "audio/sound_banks.h"
#include "base/world_tables.h"
#include "support/test_support.h"

#include <SFML/Audio/OutputSoundFile.hpp>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <vector>

namespace {

void writeOgg(const std::string& path, int samples)
{
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    sf::OutputSoundFile file;
    ASSERT_TRUE(file.openFromFile(path, 22050, 1));
    std::vector<sf::Int16> data(samples);
    for (int i = 0; i < samples; ++i) data[i] = static_cast<sf::Int16>((i % 50) * 200 - 5000);
    file.write(data.data(), data.size());
}

void writeTrack(int track, int samples = 2000)
{
    for (int n = 1; n <= 4; ++n) writeOgg(touchSoundFile(track, n), samples);
    for (int r = 0; r < 4; ++r)
        for (int v = 1; v <= layerCount[track][r]; ++v) writeOgg(layerSoundFile(track, r, v), samples);
}

struct SoundSet {
    std::vector<std::vector<LevelSound>> layerSounds;
    std::vector<std::vector<sf::SoundBuffer>> layerBuffers;
    std::vector<LevelSound> touchSounds;
    std::vector<sf::SoundBuffer> touchBuffers;

    std::unique_ptr<LoadWithThread> start(int track)
    {
        prepareSoundSet(layerSounds, layerBuffers, touchSounds, touchBuffers, track);
        auto loader = std::make_unique<LoadWithThread>(&touchSounds, &touchBuffers, &layerSounds, &layerBuffers, track);
        loader->thread.launch();
        return loader;
    }
};

TEST(Loader, LoadsEveryTouchSoundAndLayerOfTrackTwo)
{
    ScratchDir dir;
    writeTrack(2);
    SoundSet set;
    auto loader = set.start(2);
    loader->thread.wait();
    EXPECT_EQ(loader->status.load(), 1);
    EXPECT_TRUE(loader->takeFailedFiles().empty());
    for (const LevelSound& touch : set.touchSounds) EXPECT_TRUE(touch.ready());
    int layers = 0;
    for (const auto& route : set.layerSounds)
        for (const LevelSound& layer : route) {
            EXPECT_TRUE(layer.ready());
            ++layers;
        }
    EXPECT_EQ(layers, 23);

    // Each route's sounds lean towards its corner: CUBES and PYRAM left,
    // CITRUS and DODEC right, none of them all the way.
    const bool leansRight[4] = {false, true, true, false};
    for (int route = 0; route < 4; ++route) {
        SCOPED_TRACE(::testing::Message() << "route " << route);
        std::vector<float> pans = {set.touchSounds[route].pan()};
        for (const LevelSound& layer : set.layerSounds[route]) pans.push_back(layer.pan());
        for (float pan : pans) {
            EXPECT_EQ(pan > 0.0f, leansRight[route]) << pan;
            EXPECT_GT(std::fabs(pan), 0.1f);
            EXPECT_LT(std::fabs(pan), 0.6f);
        }
    }
}

TEST(Loader, ASoundThatCannotBeDecodedStaysSilentAlone)
{
    struct Case {
        const char* name;
        int track;
        std::string file;     // the file that is missing or damaged
        bool missing;
        int touch;            // its touch sound (0 to 3), or -1
        int route, layer;     // its layer (layer from 1), when not a touch sound
        const char* error;    // what standard error says
    };
    const Case cases[] = {
        {"missing touch sound", 0, touchSoundFile(0, 3), true, 2, -1, 0, "error loading touch!\n"},
        {"damaged touch sound", 2, touchSoundFile(2, 1), false, 0, -1, 0, "error loading touch!\n"},
        {"missing later layer", 2, layerSoundFile(2, 1, 4), true, -1, 1, 4, "error music!\n"},
        {"damaged first layer", 1, layerSoundFile(1, 0, 1), false, -1, 0, 1, "error music!\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchDir dir;
        writeTrack(c.track);
        if (c.missing) std::filesystem::remove(c.file);
        else dir.write(c.file, "OggS but not a sound at all");
        SoundSet set;
        CapturedStream errors(std::cerr);
        auto loader = set.start(c.track);
        loader->thread.wait();
        EXPECT_EQ(loader->status.load(), -1);
        EXPECT_EQ(errors.text(), c.error);
        EXPECT_EQ(loader->takeFailedFiles(), std::vector<std::string>{c.file});
        EXPECT_TRUE(loader->takeFailedFiles().empty()) << "named twice";
        for (int n = 0; n < 4; ++n) EXPECT_EQ(set.touchSounds[n].ready(), n != c.touch) << "touch " << n;
        for (int r = 0; r < 4; ++r)
            for (int v = 1; v <= layerCount[c.track][r]; ++v)
                EXPECT_EQ(set.layerSounds[r][v - 1].ready(), !(r == c.route && v == c.layer))
                    << "route " << r << " layer " << v;
    }
    // A sound that never loaded is a silent no-op.
    SoundSet set;
    prepareSoundSet(set.layerSounds, set.layerBuffers, set.touchSounds, set.touchBuffers, 2);
    LevelSound& silent = set.layerSounds[2][1];
    silent.play();
    silent.setVolume(50.0f);
    EXPECT_EQ(silent.getVolume(), 0.0f);
    EXPECT_EQ(silent.getStatus(), sf::SoundSource::Stopped);
}

TEST(Loader, ReleaseEmptiesTheBufferListsAndKeepsTheSounds)
{
    ScratchDir dir;
    writeTrack(1);
    SoundSet set;
    auto loader = set.start(1);
    releaseLoader(loader);
    EXPECT_EQ(loader, nullptr);
    EXPECT_TRUE(set.layerBuffers.empty());
    EXPECT_TRUE(set.touchBuffers.empty());
    EXPECT_EQ(set.touchSounds.size(), 4u);
    EXPECT_EQ(set.layerSounds.size(), 4u);
}

// Levels started and left while their sounds are still decoding, with the
// main thread playing and turning the sounds as the board does meanwhile.
TEST(Loader, LeavingWhileLoadingIsSafeManyTimes)
{
    ScratchDir dir;
    writeTrack(3, 20000);
    SoundSet set;
    for (int round = 0; round < 25; ++round) {
        auto loader = set.start(3);
        for (int spin = 0; spin < round * 40; ++spin) {
            LevelSound& touch = set.touchSounds[spin % 4];
            touch.setVolume(100.0f);
            touch.play();
            auto& route = set.layerSounds[spin % 4];
            LevelSound& layer = route[spin % route.size()];
            layer.setVolume(layer.getVolume() + 1.0f);
            if (spin % 7 == 0) layer.stop();
            if (spin % 5 == 0) layer.setPlayingOffset(sf::seconds(0.01f));
        }
        releaseLoader(loader);
        ASSERT_EQ(loader, nullptr);
    }
}

} // namespace
