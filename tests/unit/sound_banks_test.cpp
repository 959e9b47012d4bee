// The menu sounds, the drones and the sizing of a level's sound lists.
#include "audio/sound_banks.h"
#include "base/world_tables.h"
#include "support/test_support.h"
#include <SFML/Audio/OutputSoundFile.hpp>
#include <gtest/gtest.h>
#include <filesystem>

namespace {

// A short real Ogg file: a few hundred samples are enough to decode.
void writeOgg(const std::string& path)
{
    // The menu and drone paths have folders, so these are made first, relative to the scratch
    // directory.
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    if (!folder.empty()) std::filesystem::create_directories(folder);
    sf::OutputSoundFile file;
    // 22050 Hz mono; decoding should give back the same 400 samples.
    ASSERT_TRUE(file.openFromFile(path, 22050, 1));
    std::vector<sf::Int16> samples(400);
    // A repeating ramp from 0 to 19500 in steps of 500, which stays inside Int16.
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<sf::Int16>((i % 40) * 500);
    file.write(samples.data(), samples.size());
}

// In the order of the slots the tests read: click, background loop, loud loop, error; that order
// matches the volumes 50, 60, 50, 50 checked below.
const char* const menuFiles[] = {
    "vo_audio/zentrel_menu/zentrel_menu_click1.ogg",
    "vo_audio/zentrel_menu/zentrel_menu_loop3.ogg",
    "vo_audio/zentrel_menu/zentrel_menu_maxVol_loop2.ogg",
    "vo_audio/zentrel_error/zentrel_sound_error6.ogg",
};

std::string droneFile(int k) { return "vo_audio/zentrel_drones/zentrel_drone" + std::to_string(k) + ".ogg"; }

} // namespace

// The vectors start at six and seven entries to show that loading resizes both to exactly four.
TEST(MenuSounds, LoadsTheFourAndLeavesExactlyFour)
{
    ScratchDir dir;
    for (const char* file : menuFiles) writeOgg(file);
    std::vector<sf::Sound> sounds(6);
    std::vector<sf::SoundBuffer> buffers(7);
    ASSERT_TRUE(loadMenuSounds(sounds, buffers));
    ASSERT_EQ(sounds.size(), 4u);
    ASSERT_EQ(buffers.size(), 4u);
    for (int k = 0; k < 4; ++k) {
        // Each sound points at the buffer of the same index, so the buffers must not be moved once
        // they are bound.
        EXPECT_EQ(sounds[k].getBuffer(), &buffers[k]) << k;
        EXPECT_EQ(buffers[k].getSampleCount(), 400u) << k;
    }
}

// Only the second file, the background loop, is missing.
TEST(MenuSounds, StopsAtTheFirstMissingFile)
{
    ScratchDir dir;
    writeOgg(menuFiles[0]);
    writeOgg(menuFiles[2]);
    writeOgg(menuFiles[3]);
    std::vector<sf::Sound> sounds;
    std::vector<sf::SoundBuffer> buffers;
    EXPECT_FALSE(loadMenuSounds(sounds, buffers));
    // Both vectors are still sized to four on failure, but only the sound before the gap is bound;
    // the third and fourth files exist and stay unbound, so loading stopped at the gap.
    ASSERT_EQ(sounds.size(), 4u);
    EXPECT_EQ(sounds[0].getBuffer(), &buffers[0]);
    for (int k = 1; k < 4; ++k) EXPECT_EQ(sounds[k].getBuffer(), nullptr) << k;
}

// Every menu sound gets its volume at start-up, the error sound included, with
// sound on and muted alike; only the background loops and plays.
TEST(MenuSounds, StartSetsEveryVolumeAndLoopsTheBackground)
{
    ScratchDir dir;
    for (const char* file : menuFiles) writeOgg(file);
    // Volume 1 is full sound and 0 is muted; with 0 every expected volume is 0 and the loop flags
    // and status must not change.
    for (float volume : {1.0f, 0.0f}) {
        SCOPED_TRACE(::testing::Message() << "volume " << volume);
        std::vector<sf::Sound> sounds;
        std::vector<sf::SoundBuffer> buffers;
        ASSERT_TRUE(loadMenuSounds(sounds, buffers));
        startMenuSounds(sounds, volume);
        const float expected[] = {50.0f, 60.0f, 50.0f, 50.0f};
        for (int k = 0; k < 4; ++k) EXPECT_FLOAT_EQ(sounds[k].getVolume(), expected[k] * volume) << k;
        EXPECT_TRUE(sounds[1].getLoop());
        // The background loop is the only one that is already playing after start-up.
        EXPECT_EQ(sounds[1].getStatus(), sf::SoundSource::Playing);
        for (int k : {0, 2, 3}) {
            EXPECT_FALSE(sounds[k].getLoop()) << k;
            EXPECT_EQ(sounds[k].getStatus(), sf::SoundSource::Stopped) << k;
        }
    }
}

TEST(Drones, AMissingThirdDroneLeavesTheFirstTwoBound)
{
    ScratchDir dir;
    writeOgg(droneFile(1));
    writeOgg(droneFile(2));
    writeOgg(droneFile(4));
    // Five entries in, four out: the drone lists are resized to four.
    std::vector<sf::Sound> drones(5);
    std::vector<sf::SoundBuffer> buffers(5);
    std::string failed;
    EXPECT_FALSE(loadDrones(drones, buffers, &failed));
    // The optional out parameter gets the path of the first missing file.
    EXPECT_EQ(failed, droneFile(3));   // the game's last words name it
    ASSERT_EQ(drones.size(), 4u);
    ASSERT_EQ(buffers.size(), 4u);
    EXPECT_EQ(drones[0].getBuffer(), &buffers[0]);
    EXPECT_EQ(drones[1].getBuffer(), &buffers[1]);
    // Drone 4 exists but is not bound, so loading stops at the first failure.
    EXPECT_EQ(drones[2].getBuffer(), nullptr);
    EXPECT_EQ(drones[3].getBuffer(), nullptr);

    writeOgg(droneFile(3));
    // The call works without the out parameter, and once the gap is filled all four bind again to
    // their own buffers.
    EXPECT_TRUE(loadDrones(drones, buffers));
    for (int k = 0; k < 4; ++k) EXPECT_EQ(drones[k].getBuffer(), &buffers[k]) << k;
}

TEST(PrepareSoundSet, SizesEveryListForTheTrackAndDropsTheOldOnes)
{
    // Every list starts at a wrong size (two routes of nine sounds, six buffer lists, three and
    // eight touch entries) to show they are all resized.
    std::vector<std::vector<LevelSound>> layerSounds(2, std::vector<LevelSound>(9));
    std::vector<std::vector<sf::SoundBuffer>> layerBuffers(6);
    std::vector<LevelSound> touchSounds(3);
    std::vector<sf::SoundBuffer> touchBuffers(8);
    for (int track = 0; track < 4; ++track) {
        prepareSoundSet(layerSounds, layerBuffers, touchSounds, touchBuffers, track);
        // Touch lists have four entries whatever the track.
        EXPECT_EQ(touchSounds.size(), 4u);
        EXPECT_EQ(touchBuffers.size(), 4u);
        ASSERT_EQ(layerSounds.size(), 4u);
        ASSERT_EQ(layerBuffers.size(), 4u);
        for (int route = 0; route < 4; ++route) {
            // Each route's layer count comes from row track of layerCount.
            EXPECT_EQ(layerSounds[route].size(), static_cast<std::size_t>(layerCount[track][route])) << track;
            EXPECT_EQ(layerBuffers[route].size(), static_cast<std::size_t>(layerCount[track][route])) << track;
            // Freshly sized sounds are not ready, so nothing stale can play.
            for (const LevelSound& sound : layerSounds[route]) EXPECT_FALSE(sound.ready());
        }
    }
    // Going back to track 2 after track 3 shrinks and grows lists again; the counts 6, 7, 5, 5 are
    // layerCount[2].
    prepareSoundSet(layerSounds, layerBuffers, touchSounds, touchBuffers, 2);
    EXPECT_EQ(layerSounds[0].size(), 6u);
    EXPECT_EQ(layerSounds[1].size(), 7u);
    EXPECT_EQ(layerSounds[2].size(), 5u);
    EXPECT_EQ(layerSounds[3].size(), 5u);
}

TEST(PrepareSoundSet, BoundSoundsOfTheLastLevelStartSilentAgain)
{
    ScratchDir dir;
    writeOgg("touch.ogg");
    std::vector<std::vector<LevelSound>> layerSounds;
    std::vector<std::vector<sf::SoundBuffer>> layerBuffers;
    std::vector<LevelSound> touchSounds;
    std::vector<sf::SoundBuffer> touchBuffers;
    prepareSoundSet(layerSounds, layerBuffers, touchSounds, touchBuffers, 0);
    ASSERT_TRUE(touchBuffers[0].loadFromFile("touch.ogg"));
    touchSounds[0].bind(touchBuffers[0]);
    ASSERT_TRUE(touchSounds[0].ready());
    // Preparing the next track unbinds the sound and empties its buffer (0 samples), so the last
    // level's audio is not kept.
    prepareSoundSet(layerSounds, layerBuffers, touchSounds, touchBuffers, 1);
    EXPECT_FALSE(touchSounds[0].ready());
    EXPECT_EQ(touchBuffers[0].getSampleCount(), 0u);
}
