#pragma once
// Progress of the asset generator: one line per finished folder on standard
// output ("graphs/Atlas: 131 files, 2.4 s"). Safe to call from several threads.
#include <chrono>
#include <mutex>
#include <string>

class FolderReport {
public:
    // Call when a folder starts; returns a token for folderDone.
    using Clock = std::chrono::steady_clock;
    Clock::time_point start() const { return Clock::now(); }
    void folderDone(const std::string& folder, int files, Clock::time_point started);
    // A failure: printed to standard error; the generator then exits with status 1.
    void failed(const std::string& what);
    bool anyFailure() const;
private:
    mutable std::mutex mutex;
    bool failure = false;
};

// Each part of the generator writes its folders under outDir and reports them.
// They return false after reporting a failure.
bool writePictures(const std::string& outDir, FolderReport& report);
bool writeFont(const std::string& outDir, FolderReport& report);
bool writeSounds(const std::string& outDir, FolderReport& report);
