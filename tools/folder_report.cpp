/*
 * Reports the asset generator's progress and failures; one mutex guards the printing and the
 * failure flag so that lines from different threads do not interleave and anyFailure sees every
 * call to failed.
 */
#include "tools/folder_report.h"

#include <cstdio>
#include <iostream>

void FolderReport::folderDone(const std::string& folder, int files, Clock::time_point started)
{
    // The elapsed time is taken before locking, so time spent waiting on other threads is not
    // counted.
    double seconds = std::chrono::duration<double>(Clock::now() - started).count();
    std::lock_guard<std::mutex> lock(mutex);
    std::printf("%s: %d files, %.1f s\n", folder.c_str(), files, seconds);
    // Flushed at once so each line shows up right away, even when standard output is a buffered
    // pipe.
    std::fflush(stdout);
}

void FolderReport::failed(const std::string& what)
{
    std::lock_guard<std::mutex> lock(mutex);
    failure = true;
    std::cerr << "zentrel-assets: " << what << std::endl;
}

bool FolderReport::anyFailure() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return failure;
}
