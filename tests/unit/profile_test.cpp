// "profile.zob": reading odd files at start-up and writing it back safely.
#include "profile/file_replace.h"
#include "profile/profile_file.h"
#include "support/test_support.h"
#include <gtest/gtest.h>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <limits>
#include <sstream>
#include <thread>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Copies each float's four bytes in memory order. Twelve floats make the 48-byte profile image.
std::string floatBytes(std::initializer_list<float> values)
{
    std::string bytes;
    for (float value : values) {
        unsigned char b[4];
        std::memcpy(b, &value, 4);   // the test machine is little-endian, like the file
        bytes.append(reinterpret_cast<char*>(b), 4);
    }
    return bytes;
}

// Reads the whole file. A missing or unreadable file gives "".
std::string fileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
}

// Holds the state that load and save share: three tables of four floats, the stream load leaves
// open, the load result and the log. save is always called after load on the same Profile.
struct Profile {
    std::vector<float> progress = std::vector<float>(4, 0.0f);
    std::vector<float> bestScore = std::vector<float>(4, 0.0f);
    std::vector<float> bestTime = std::vector<float>(4, 0.0f);
    std::ifstream stream;
    ProfileLoad found;
    std::ostringstream log;
    void load() { loadProfileTables(stream, found, progress, bestScore, bestTime, log); }
    bool save() { return saveProfileTables(stream, found, progress, bestScore, bestTime, log); }
};

// Twelve values in file order: four progress values, four best scores, then four best times.
const std::string fullImage = floatBytes({1.0f, 0.5f, 0.0f, 1.0f, 1520.0f, 87.5f, 0.0f, 3.0f,
                                          83.4f, 0.0f, 12.0f, 7.5f});

const float notANumber = std::numeric_limits<float>::quiet_NaN();
const float infinity = std::numeric_limits<float>::infinity();
// 48 bytes, but with values no game saves among good ones.
const std::string impossibleImage = floatBytes({notANumber, 0.5f, 1.5f, 1.0f, 1520.0f, -3.0f, infinity, 2147483648.0f,
                                                83.4f, -infinity, 1e30f, 7.5f});

} // namespace

// With no file, load logs "creating new profile", writes 48 zero bytes, keeps the stream open and
// leaves no temporary file.
TEST(ProfileLoad, FirstStartCreatesAZeroProfile)
{
    ScratchDir dir;
    Profile p;
    p.load();
    EXPECT_EQ(p.log.str(), "creating new profile\n");
    EXPECT_EQ(fileBytes("profile.zob"), std::string(48, '\0'));
    EXPECT_EQ(p.progress, std::vector<float>(4, 0.0f));
    EXPECT_TRUE(p.stream.is_open());
    EXPECT_FALSE(fs::exists("profile.zob.tmp"));
}

// A short file keeps only the values that fit whole. 20 bytes are five floats: all four progress
// values and the first best score. The rest read as zero and an error is logged. Bytes past 48 are
// ignored without an error.
TEST(ProfileLoad, WholeShortEmptyAndLongFiles)
{
    struct Case {
        const char* name; std::string bytes; bool error;
        std::vector<float> progress, bestScore, bestTime;
    };
    const Case cases[] = {
        {"whole", fullImage, false,
         {1.0f, 0.5f, 0.0f, 1.0f}, {1520.0f, 87.5f, 0.0f, 3.0f}, {83.4f, 0.0f, 12.0f, 7.5f}},
        {"20 bytes", fullImage.substr(0, 20), true,
         {1.0f, 0.5f, 0.0f, 1.0f}, {1520.0f, 0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f, 0.0f}},
        {"empty", "", true, std::vector<float>(4, 0.0f), std::vector<float>(4, 0.0f), std::vector<float>(4, 0.0f)},
        {"100 bytes", fullImage + std::string(52, '\x7f'), false,
         {1.0f, 0.5f, 0.0f, 1.0f}, {1520.0f, 87.5f, 0.0f, 3.0f}, {83.4f, 0.0f, 12.0f, 7.5f}},
    };
    for (const Case& c : cases) {
        ScratchDir dir;
        dir.write("profile.zob", c.bytes);
        Profile p;
        p.load();
        EXPECT_EQ(p.log.str(), c.error ? "loading profile\nerror loading profile !\n" : "loading profile\n") << c.name;
        EXPECT_EQ(p.progress, c.progress) << c.name;
        EXPECT_EQ(p.bestScore, c.bestScore) << c.name;
        EXPECT_EQ(p.bestTime, c.bestTime) << c.name;
        // Reading never changes the file.
        EXPECT_EQ(fileBytes("profile.zob"), c.bytes) << c.name;
    }
}

// Each impossible value reads as zero while its good neighbours are kept: NaN, progress 1.5, −3,
// infinity, 2147483648, −infinity and 1e30. The load is marked Damaged and the file is left as it
// was.
TEST(ProfileLoad, ImpossibleValuesCountAsZero)
{
    ScratchDir dir;
    dir.write("profile.zob", impossibleImage);
    Profile p;
    p.load();
    EXPECT_EQ(p.log.str(), "loading profile\nerror loading profile !\n");
    EXPECT_EQ(p.found.origin, ProfileOrigin::Damaged);
    EXPECT_EQ(p.progress, (std::vector<float>{0.0f, 0.5f, 0.0f, 1.0f}));
    EXPECT_EQ(p.bestScore, (std::vector<float>{1520.0f, 0.0f, 0.0f, 0.0f}));
    EXPECT_EQ(p.bestTime, (std::vector<float>{83.4f, 0.0f, 0.0f, 7.5f}));
    EXPECT_EQ(fileBytes("profile.zob"), impossibleImage);
}

// The 20-byte file loads as damaged. The save then writes the full 48-byte image, closes the
// stream and leaves no temporary file.
TEST(ProfileSave, WritesTheFortyEightByteImageOverTheOldFile)
{
    ScratchDir dir;
    dir.write("profile.zob", std::string(20, 'x'));
    Profile p;
    p.load();
    p.progress = {1.0f, 0.5f, 0.0f, 1.0f};
    p.bestScore = {1520.0f, 87.5f, 0.0f, 3.0f};
    p.bestTime = {83.4f, 0.0f, 12.0f, 7.5f};
    CapturedStream err(std::cerr);
    EXPECT_TRUE(p.save());
    EXPECT_EQ(err.text(), "profile saved\n");
    EXPECT_EQ(fileBytes("profile.zob"), fullImage);
    EXPECT_FALSE(fs::exists("profile.zob.tmp"));
    EXPECT_FALSE(p.stream.is_open());
}

// After load, the profile is swapped for a folder so that the final rename fails. save must return
// false and report "profile not saved: " plus a reason, identically to cerr and the log. The
// folder must be left in place.
TEST(ProfileSave, AFailedWriteKeepsTheOldFileAndSaysSo)
{
    struct Case { const char* name; void (*block)(); };
    const Case cases[] = {
        // The rename cannot replace the profile.
        {"profile is a folder", [] { fs::remove("profile.zob"); fs::create_directories("profile.zob/inside"); }},
    };
    for (const Case& c : cases) {
        ScratchDir dir;
        dir.write("profile.zob", fullImage);
        Profile p;
        p.load();
        c.block();
        // When the block has left a folder, there are no old bytes to compare, so before is "".
        const std::string before = fs::is_regular_file("profile.zob") ? fileBytes("profile.zob") : "";
        p.progress = {0.0f, 0.0f, 0.0f, 0.0f};
        p.log.str("");
        CapturedStream err(std::cerr);
        EXPECT_FALSE(p.save()) << c.name;
        EXPECT_EQ(err.text().rfind("profile not saved: ", 0), 0u) << c.name << ": " << err.text();
        EXPECT_EQ(err.text().find("profile saved"), std::string::npos) << c.name;
        EXPECT_EQ(p.log.str(), err.text()) << c.name;
        EXPECT_GT(err.text().size(), std::string("profile not saved: \n").size()) << c.name << ": no reason";
        if (fs::is_regular_file("profile.zob")) EXPECT_EQ(fileBytes("profile.zob"), before) << c.name;
        else EXPECT_TRUE(fs::is_directory("profile.zob/inside")) << c.name;
    }
}

// A folder without write permission stops the temporary file from being made. The superuser
// ignores the bits, so that case is skipped.
TEST(ProfileSave, ReadOnlyFolderKeepsTheOldFile)
{
    if (geteuid() == 0) GTEST_SKIP() << "permissions do not stop the superuser";
    ScratchDir dir;
    dir.write("profile.zob", fullImage);
    Profile p;
    p.load();
    p.progress = {0.0f, 0.0f, 0.0f, 0.0f};
    chmod(dir.path().c_str(), 0555);
    CapturedStream err(std::cerr);
    EXPECT_FALSE(p.save());
    // Write permission is restored straight after the save, so the checks below and any clean-up
    // of the folder can still reach it.
    chmod(dir.path().c_str(), 0755);
    EXPECT_EQ(err.text().rfind("profile not saved: ", 0), 0u) << err.text();
    EXPECT_EQ(fileBytes("profile.zob"), fullImage);
}

namespace {

// Returns the permission and special bits. It returns ~0u when stat fails, a value no expected
// mode equals.
unsigned modeOf(const std::string& path)
{
    struct stat info {};
    if (stat(path.c_str(), &info) != 0) return ~0u;
    return info.st_mode & 07777;
}

// The file image of the tables that play sets.
const std::string playedImage = floatBytes({1.0f, 1.0f, 0.0f, 0.0f, 2000.0f, 0.0f, 0.0f, 0.0f,
                                            0.0f, 0.0f, 0.0f, 0.0f});

void play(Profile& p)
{
    p.progress = {1.0f, 1.0f, 0.0f, 0.0f};
    p.bestScore = {2000.0f, 0.0f, 0.0f, 0.0f};
    p.bestTime = {0.0f, 0.0f, 0.0f, 0.0f};
}

} // namespace

// A profile that load could not read must never be replaced. save must refuse with the start-up
// reason, create no .tmp or .bak, and leave the file's mode 0 and its bytes, or the folder's
// contents, as they were.
TEST(ProfileLoad, AProfileThatCannotBeReadIsNeverWrittenOver)
{
    struct Case { const char* name; void (*make)(ScratchDir&); };
    const Case cases[] = {
        {"no read permission", [](ScratchDir& dir) { dir.write("profile.zob", fullImage); chmod("profile.zob", 0); }},
        // Fails for the superuser too.
        {"a folder", [](ScratchDir& dir) { dir.write("profile.zob/inside", "x"); }},
    };
    for (const Case& c : cases) {
        ScratchDir dir;
        c.make(dir);
        // If the file still opens, this process can read anything, so the case is skipped by hand
        // and the loop moves on.
        if (fs::is_regular_file("profile.zob") && std::ifstream("profile.zob").is_open()) {
            std::cout << "[ SKIPPED  ] " << c.name << ": running as the superuser, who reads anything\n";
            continue;
        }
        Profile p;
        {
            // This capture is scoped so it ends before the save's capture begins.
            CapturedStream err(std::cerr);
            p.load();
            EXPECT_EQ(err.text().rfind("error loading profile ! profile.zob: ", 0), 0u) << c.name << ": " << err.text();
        }
        EXPECT_EQ(p.log.str(), "loading profile\nerror loading profile !\n") << c.name;
        EXPECT_EQ(p.progress, std::vector<float>(4, 0.0f)) << c.name;
        EXPECT_EQ(p.bestScore, std::vector<float>(4, 0.0f)) << c.name;

        play(p);
        p.log.str("");
        CapturedStream err(std::cerr);
        EXPECT_FALSE(p.save()) << c.name;
        EXPECT_EQ(err.text().rfind("profile not saved: profile.zob could not be read at start-up (", 0), 0u)
            << c.name << ": " << err.text();
        EXPECT_EQ(p.log.str(), err.text()) << c.name;
        EXPECT_FALSE(fs::exists("profile.zob.tmp")) << c.name;
        EXPECT_FALSE(fs::exists("profile.zob.bak")) << c.name;
        if (fs::is_directory("profile.zob")) {
            EXPECT_TRUE(fs::is_regular_file("profile.zob/inside")) << c.name;
        } else {
            EXPECT_EQ(modeOf("profile.zob"), 0u) << c.name;
            chmod("profile.zob", 0600);
            EXPECT_EQ(fileBytes("profile.zob"), fullImage) << c.name;
        }
    }
}

// None of the modes 0444, 0400 and 0464 has the owner's write bit. 0464 gives the group write and
// is still refused. save must report the file as read-only and keep both its bytes and its mode.
TEST(ProfileSave, AReadOnlyProfileStaysAsItIs)
{
    // The owner's write bit decides, so this holds for the superuser as well.
    for (unsigned mode : {0444u, 0400u, 0464u}) {
        ScratchDir dir;
        dir.write("profile.zob", fullImage);
        chmod("profile.zob", mode);
        Profile p;
        p.load();
        EXPECT_EQ(p.log.str(), "loading profile\n");
        play(p);
        p.log.str("");
        CapturedStream err(std::cerr);
        EXPECT_FALSE(p.save()) << std::oct << mode;
        EXPECT_EQ(err.text(), "profile not saved: profile.zob: the file is read-only\n") << std::oct << mode;
        EXPECT_EQ(p.log.str(), err.text());
        EXPECT_EQ(modeOf("profile.zob"), mode) << std::oct << mode;
        EXPECT_EQ(fileBytes("profile.zob"), fullImage) << std::oct << mode;
        EXPECT_FALSE(fs::exists("profile.zob.tmp"));
    }
}

// Load and save go through a symlink to reach its target. The link stays a link to the same name,
// the target gets the played image and keeps its mode 0600. A link to a missing file gets a zero
// profile created at the target.
TEST(ProfileSave, ALinkIsWrittenThroughToItsTarget)
{
    struct Case { const char* name; bool targetThere; };
    for (const Case c : {Case{"link to a profile", true}, Case{"link to nothing yet", false}}) {
        ScratchDir dir;
        // Writing keep.txt makes the saves folder, so a link to a missing mine.zob points into a
        // folder that exists.
        dir.write("saves/keep.txt", "");
        if (c.targetThere) {
            dir.write("saves/mine.zob", fullImage);
            chmod("saves/mine.zob", 0600);
        }
        fs::create_symlink("saves/mine.zob", "profile.zob");
        Profile p;
        p.load();
        EXPECT_EQ(p.log.str(), c.targetThere ? "loading profile\n" : "creating new profile\n") << c.name;
        EXPECT_TRUE(fs::is_symlink("profile.zob")) << c.name;
        EXPECT_EQ(fileBytes("saves/mine.zob"), c.targetThere ? fullImage : std::string(48, '\0')) << c.name;

        play(p);
        CapturedStream err(std::cerr);
        EXPECT_TRUE(p.save()) << c.name;
        EXPECT_EQ(err.text(), "profile saved\n") << c.name;
        EXPECT_TRUE(fs::is_symlink("profile.zob")) << c.name;
        std::error_code notALink;
        EXPECT_EQ(fs::read_symlink("profile.zob", notALink), "saves/mine.zob") << c.name;
        EXPECT_EQ(fileBytes("saves/mine.zob"), playedImage) << c.name;
        if (c.targetThere) {
            EXPECT_EQ(modeOf("saves/mine.zob"), 0600u) << c.name << ": permissions kept";
        }
        EXPECT_FALSE(fs::exists("saves/mine.zob.tmp")) << c.name;
        EXPECT_FALSE(fs::exists("profile.zob.tmp")) << c.name;
    }
}

// Whatever is planted at a temporary-looking name must not be followed, filled or renamed. The
// result is a regular profile.zob holding the played image, with other.txt unchanged and
// nothing.txt never created. Exactly three entries remain.
TEST(ProfileSave, WhatLiesAtATemporaryNameIsNeverWrittenThroughOrRenamed)
{
    struct Case { const char* name; void (*plant)(); };
    const Case cases[] = {
        {"a link to another file", [] { fs::create_symlink("saves/other.txt", "profile.zob.tmp"); }},
        {"a link to nothing", [] { fs::create_symlink("saves/nothing.txt", "profile.zob.tmp"); }},
        {"a folder", [] { fs::create_directory("profile.zob.tmp"); }},
        {"a link named like a temporary file",
         [] { fs::create_symlink("saves/other.txt", "profile.zob.XXXXXX"); }},
    };
    for (const Case& c : cases) {
        ScratchDir dir;
        dir.write("saves/other.txt", "not the game's");
        dir.write("profile.zob", fullImage);
        c.plant();
        Profile p;
        p.load();
        play(p);
        CapturedStream err(std::cerr);
        EXPECT_TRUE(p.save()) << c.name;
        EXPECT_EQ(err.text(), "profile saved\n") << c.name;
        EXPECT_FALSE(fs::is_symlink("profile.zob")) << c.name;
        EXPECT_EQ(fileBytes("profile.zob"), playedImage) << c.name;
        EXPECT_EQ(fileBytes("saves/other.txt"), "not the game's") << c.name;
        EXPECT_FALSE(fs::exists("saves/nothing.txt")) << c.name;
        // Nothing left behind but what was planted: saves/, profile.zob and the planted name.
        EXPECT_EQ(std::distance(fs::directory_iterator("."), fs::directory_iterator()), 3) << c.name;
    }
}

// Two threads each replace the file 200 times while this thread reads it 400 times. Every read
// must match one whole image, no replace may fail, and only profile.zob may remain.
TEST(ProfileSave, TwoCopiesSavingAtOnceAlwaysLeaveOneWholeFile)
{
    ScratchDir dir;
    const std::string first = fullImage;
    const std::string second = playedImage;
    dir.write("profile.zob", first);
    // A profile made the usual way gets the usual permissions, not the
    // owner-only ones of a temporary file.
    fs::remove("profile.zob");
    // umask can only be read by setting it, so it is set to 0 and put straight back. With a mask
    // of 022, the expected mode is 0666 & ~022 = 0644.
    const mode_t mask = umask(0);
    umask(mask);
    std::string failure;
    ASSERT_TRUE(replaceFile("profile.zob", reinterpret_cast<const unsigned char*>(first.data()), first.size(),
                            failure)) << failure;
    EXPECT_EQ(modeOf("profile.zob"), 0666u & ~mask);

    constexpr int saves = 200;
    auto saveMany = [](const std::string& image, int& failed) {
        for (int k = 0; k < saves; ++k) {
            std::string why;
            if (!replaceFile("profile.zob", reinterpret_cast<const unsigned char*>(image.data()), image.size(), why))
                ++failed;
        }
    };
    int failedFirst = 0;
    int failedSecond = 0;
    std::thread one(saveMany, std::cref(first), std::ref(failedFirst));
    std::thread two(saveMany, std::cref(second), std::ref(failedSecond));
    int torn = 0;
    for (int k = 0; k < 2 * saves; ++k) {
        const std::string now = fileBytes("profile.zob");
        if (now != first && now != second) ++torn;
    }
    one.join();
    two.join();
    EXPECT_EQ(failedFirst, 0);
    EXPECT_EQ(failedSecond, 0);
    EXPECT_EQ(torn, 0);
    const std::string last = fileBytes("profile.zob");
    EXPECT_TRUE(last == first || last == second);
    EXPECT_EQ(std::distance(fs::directory_iterator("."), fs::directory_iterator()), 1)
        << "a temporary file was left behind";
}

// For short, empty and impossible files, the first save copies the damaged bytes to
// profile.zob.bak. A later save must leave that backup as it is and leave no .bak.tmp.
TEST(ProfileSave, ADamagedProfileIsKeptBeforeTheFirstSaveReplacesIt)
{
    for (const std::string& damaged : {fullImage.substr(0, 20), std::string(), impossibleImage}) {
        ScratchDir dir;
        dir.write("profile.zob", damaged);
        Profile p;
        p.load();
        EXPECT_EQ(p.log.str(), "loading profile\nerror loading profile !\n");
        play(p);
        {
            CapturedStream err(std::cerr);
            EXPECT_TRUE(p.save()) << damaged.size() << " bytes";
            EXPECT_EQ(err.text(), "profile saved\n");
        }
        EXPECT_TRUE(fs::is_regular_file("profile.zob.bak")) << damaged.size() << " bytes";
        EXPECT_EQ(fileBytes("profile.zob.bak"), damaged) << damaged.size() << " bytes";
        EXPECT_EQ(fileBytes("profile.zob"), playedImage);
        // Later saves replace a good profile: the backup keeps the damaged one.
        p.progress = {0.5f, 0.0f, 0.0f, 0.0f};
        CapturedStream err(std::cerr);
        EXPECT_TRUE(p.save());
        EXPECT_EQ(fileBytes("profile.zob.bak"), damaged) << damaged.size() << " bytes";
        EXPECT_FALSE(fs::exists("profile.zob.bak.tmp"));
    }

    // A whole profile needs no backup.
    ScratchDir dir;
    dir.write("profile.zob", fullImage);
    Profile p;
    p.load();
    CapturedStream err(std::cerr);
    EXPECT_TRUE(p.save());
    EXPECT_FALSE(fs::exists("profile.zob.bak"));
}
