#pragma once
// A file for measuring or watching the game from outside, opened only when an
// environment variable names it; otherwise every write does nothing. Writes
// are unbuffered: a reader sees each line at once, even when the game is
// stopped from outside.
#include <string>

class TraceFile {
public:
    explicit TraceFile(const char* variable);
    ~TraceFile();
    TraceFile(const TraceFile&) = delete;
    TraceFile& operator=(const TraceFile&) = delete;

    bool active() const { return fd >= 0; }
    void write(const std::string& line);

private:
    int fd = -1;
};
