// The command line: what each good one sets, and the one-line reason of each bad one.
#include "base/data_folder.h"
#include "app/options.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

// Splits on whitespace, with no quoting, so an empty line gives no arguments at all.
std::vector<std::string> words(const std::string& line)
{
    std::istringstream in(line);
    std::vector<std::string> result;
    for (std::string word; in >> word;) result.push_back(word);
    return result;
}

// Builds one fixed-order text from the parsed fields, each group ending in a space. An all-default
// Options gives "", and "--vsync --fps 60" gives "vsync fps 60 ".
std::string describe(const Options& o)
{
    std::ostringstream out;
    out << (o.help ? "help " : "") << (o.version ? "version " : "");
    // The size is printed with a lowercase x. That is why "--window=800X600" is expected to read
    // back as "window 800x600 ".
    if (o.windowed) out << "window " << o.width << "x" << o.height << " ";
    out << (o.vsync ? "vsync " : "");
    if (o.frameLimit) out << "fps " << o.frameLimit << " ";
    if (!o.dataFolder.empty()) out << "data " << o.dataFolder << " ";
    return out.str();
}

} // namespace

// Each line must parse with an empty error and give the listed text. The cases reach both window
// edges (320 and 16384) and the top frame rate of 1000.
TEST(Options, GoodCommandLines)
{
    const struct {
        const char* line;
        const char* parsed;
    } cases[] = {
        {"", ""}, // the default run
        {"--help", "help "},
        {"-h", "help "},
        {"--version", "version "},
        {"--window 1280x720", "window 1280x720 "},
        {"--window=800X600", "window 800x600 "},
        {"--window 320x16384", "window 320x16384 "},
        {"--vsync --fps 60", "vsync fps 60 "},
        {"--fps=1000", "fps 1000 "},
        {"--data /opt/zentrel/data --window 1024x768", "window 1024x768 data /opt/zentrel/data "},
        {"--data=some/folder", "data some/folder "},
        {"--fps 30 --fps 144", "fps 144 "}, // the last one counts
    };
    for (const auto& c : cases) {
        Options options;
        std::string error;
        // The error is streamed on failure so that a rejected good line shows its reason.
        EXPECT_TRUE(parseOptions(words(c.line), options, error)) << c.line << ": " << error;
        EXPECT_EQ(describe(options), c.parsed) << c.line;
        EXPECT_EQ(error, "") << c.line;
    }
}

// Each line must be refused with exactly the listed text. 4294967297 is one past the 32-bit
// unsigned range, and it must get the same size message as 99999.
TEST(Options, BadCommandLinesNameTheOption)
{
    const struct {
        const char* line;
        const char* error;
    } cases[] = {
        {"--fullscreen", "unknown option '--fullscreen'"},
        {"window", "unknown option 'window'"},
        {"-w 800x600", "unknown option '-w'"},
        {"--window", "option --window needs a value"},
        {"--window 1280", "bad window size '1280' for --window: give WIDTHxHEIGHT, each side 320 to 16384"},
        {"--window 0x0", "bad window size '0x0' for --window: give WIDTHxHEIGHT, each side 320 to 16384"},
        {"--window 1280x-720", "bad window size '1280x-720' for --window: give WIDTHxHEIGHT, each side 320 to 16384"},
        {"--window 99999x720", "bad window size '99999x720' for --window: give WIDTHxHEIGHT, each side 320 to 16384"},
        {"--window 4294967297x720", "bad window size '4294967297x720' for --window: give WIDTHxHEIGHT, each side 320 to 16384"},
        {"--window 1280x720x2", "bad window size '1280x720x2' for --window: give WIDTHxHEIGHT, each side 320 to 16384"},
        {"--fps", "option --fps needs a value"},
        {"--fps 0", "bad frame rate '0' for --fps: give a whole number from 1 to 1000"},
        {"--fps 60.5", "bad frame rate '60.5' for --fps: give a whole number from 1 to 1000"},
        {"--fps 1001", "bad frame rate '1001' for --fps: give a whole number from 1 to 1000"},
        {"--data=", "option --data needs a folder"},
        {"--vsync=yes", "option --vsync takes no value"},
        {"--help=1", "option --help takes no value"},
    };
    for (const auto& c : cases) {
        Options options;
        std::string error;
        EXPECT_FALSE(parseOptions(words(c.line), options, error)) << c.line;
        EXPECT_EQ(error, c.error) << c.line;
    }
}

// Arguments are given as vectors so they can hold newlines, escape bytes and tabs. The expected
// text shows these, and backslashes, escaped. Anything past 200 bytes is cut and counted: 100000 −
// 200 = 99800 and 300 − 200 = 100.
TEST(Options, WhatAnErrorEchoesStaysOneShortLine)
{
    const struct {
        std::vector<std::string> arguments;
        std::string error;
    } cases[] = {
        {{"--fps", "6\n0"}, "bad frame rate '6\\n0' for --fps: give a whole number from 1 to 1000"},
        {{"--\x1b[2Jx"}, "unknown option '--\\x1b[2Jx'"},
        {{"back\\slash\t"}, "unknown option 'back\\\\slash\\t'"},
        {{std::string(100000, 'w')}, "unknown option '" + std::string(200, 'w') + "... (99800 more bytes)'"},
        {{"--window=" + std::string(300, '1')},
         "bad window size '" + std::string(200, '1') + "... (100 more bytes)' for --window: give WIDTHxHEIGHT, "
                                                       "each side 320 to 16384"},
    };
    for (const auto& c : cases) {
        Options options;
        std::string error;
        EXPECT_FALSE(parseOptions(c.arguments, options, error));
        EXPECT_EQ(error, c.error);
    }
}

// Each option must appear with its argument name, along with the three file names. The version
// text must begin with "zentrel 1.".
TEST(Options, HelpNamesEveryOptionAndVersionTheProject)
{
    const std::string help = usageText();
    for (const char* option : {"--window WxH", "--vsync", "--fps N", "--data DIR", "--help", "--version",
                               "log.txt", "profile.zob", "bindings.txt"})
        EXPECT_NE(help.find(option), std::string::npos) << option;
    EXPECT_EQ(versionText().rfind("zentrel 1.", 0), 0u) << versionText();
}

// dataFile joins the folder and the relative path with one slash. Extra trailing slashes fold away
// ("data//"), and an empty folder leaves the path as given.
TEST(DataFolder, PathsUnderTheFolderTheOptionNames)
{
    const struct {
        const char* folder;
        const char* path;
    } cases[] = {
        {"", "graphs/SATELLITE.OTF"},           // the working directory, as always
        {"/usr/share/zentrel", "/usr/share/zentrel/graphs/SATELLITE.OTF"},
        {"data//", "data/graphs/SATELLITE.OTF"},
        {"/", "/graphs/SATELLITE.OTF"},
    };
    for (const auto& c : cases) {
        setDataFolder(c.folder);
        EXPECT_EQ(dataFile("graphs/SATELLITE.OTF"), c.path) << c.folder;
    }
    // The folder set in the loop stays in effect afterwards, so it is put back to "" for the tests
    // that follow.
    setDataFolder("");
}
