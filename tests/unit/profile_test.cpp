// "profile.zob": reading odd files at start-up and writing it back safely.
#include "profile/profile_file.h"
#include "support/test_support.h"
#include <gtest/gtest.h>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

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

std::string fileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
}

struct Profile {
    std::vector<float> progress = std::vector<float>(4, 0.0f);
    std::vector<float> bestScore = std::vector<float>(4, 0.0f);
    std::vector<float> bestTime = std::vector<float>(4, 0.0f);
    std::ifstream stream;
    std::ostringstream log;
    void load() { loadProfileTables(stream, progress, bestScore, bestTime, log); }
    bool save() { return saveProfileTables(stream, progress, bestScore, bestTime, log); }
};

const std::string fullImage = floatBytes({1.0f, 0.5f, 0.0f, 1.0f, 1520.0f, 87.5f, 0.0f, 3.0f,
                                          83.4f, 0.0f, 12.0f, 7.5f});

} // namespace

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

TEST(ProfileSave, AFailedWriteKeepsTheOldFileAndSaysSo)
{
    struct Case { const char* name; void (*block)(); };
    const Case cases[] = {
        // The temporary file cannot be made.
        {"temporary in the way", [] { fs::create_directory("profile.zob.tmp"); }},
        // The rename cannot replace the profile.
        {"profile is a folder", [] { fs::remove("profile.zob"); fs::create_directories("profile.zob/inside"); }},
    };
    for (const Case& c : cases) {
        ScratchDir dir;
        dir.write("profile.zob", fullImage);
        Profile p;
        p.load();
        c.block();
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
    chmod(dir.path().c_str(), 0755);
    EXPECT_EQ(err.text().rfind("profile not saved: ", 0), 0u) << err.text();
    EXPECT_EQ(fileBytes("profile.zob"), fullImage);
}
