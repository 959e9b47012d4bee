#pragma once
// Helpers shared by the headless tests.
#include <string>

// Makes a fresh empty folder under the system temp folder, enters it for the
// life of the object and removes it afterwards; the game reads and writes
// relative to its working directory.
class ScratchDir {
public:
    ScratchDir();
    ~ScratchDir();
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;
    const std::string& path() const { return dir; }
    // Writes a file (relative to the folder), creating its parent folders.
    void write(const std::string& relative, const std::string& bytes) const;
private:
    std::string dir;
    std::string previous;
};

// Captures what is written to std::cout / std::cerr while alive.
class CapturedStream {
public:
    explicit CapturedStream(std::ostream& stream);
    ~CapturedStream();
    std::string text() const;
private:
    std::ostream& stream;
    std::streambuf* saved;
    struct Impl;
    Impl* impl;
};

// The game's textures need an X display even when nothing is shown: uses the
// one in DISPLAY, or starts a private Xvfb that ends with the test process.
bool ensureDisplay();

// How many times `line` occurs in `text` (overlaps counted): log lines, with
// their "\n", in a captured log.
int countOf(const std::string& text, const std::string& line);
