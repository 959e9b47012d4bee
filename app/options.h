#pragma once
// The command line. With no option the game runs as it always has: full screen
// at the desktop's mode, no frame limit, data read from the working directory.
#include <string>
#include <vector>

struct Options {
    bool help = false;
    bool version = false;
    bool windowed = false;    // --window WxH
    unsigned width = 0;
    unsigned height = 0;
    bool vsync = false;       // --vsync
    unsigned frameLimit = 0;  // --fps N; 0 = no limit
    std::string dataFolder;   // --data DIR; empty = the working directory
};

// Window sizes and frame rates the options accept.
constexpr unsigned smallestWindowSide = 320;
constexpr unsigned largestWindowSide = 16384;
constexpr unsigned largestFrameLimit = 1000;

// Parses the arguments after the program name. False with a one-line reason
// in `error` (naming the option) when the command line is not understood.
bool parseOptions(const std::vector<std::string>& arguments, Options& options, std::string& error);

// What --help prints.
std::string usageText();
// What --version prints: the name, the version and the commit it was built from.
std::string versionText();
