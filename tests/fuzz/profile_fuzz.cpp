// Any bytes as "profile.zob", loaded the way start-up loads it: every value
// that comes out is one a game can save, the profile is whole exactly when it
// has its 48 bytes and no impossible value, and the texts the menus make of
// what was loaded are sane.
#include "fuzz_checks.h"
#include "profile/profile_file.h"
#include "profile/profile_values.h"
#include "ui/text_formats.h"
#include "ui/world_records.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace {

// Reads the profile from a folder of its own, made once and entered (so the
// fuzzer must be given absolute paths); in memory where the system offers it,
// as a file is written for every input.
void enterScratchFolder()
{
    static const bool entered = [] {
        char inMemory[] = "/dev/shm/zentrel-fuzz-profile-XXXXXX";
        char onDisk[] = "/tmp/zentrel-fuzz-profile-XXXXXX";
        const char* folder = mkdtemp(inMemory);
        if (!folder) folder = mkdtemp(onDisk);
        if (!folder || chdir(folder) != 0) return false;
        static const std::string made = folder;
        std::atexit([] { std::filesystem::remove_all(made); });
        return true;
    }();
    if (!entered) std::abort();
}

bool wholeAndValid(const std::uint8_t* data, std::size_t size)
{
    if (size < 3 * profileTableBytes) return false;
    for (std::size_t i = 0; i < 12; ++i) {
        float value = 0.0f;
        std::memcpy(&value, data + 4 * i, sizeof value);   // little-endian, like the file
        const bool valid = i < 4 ? validProgress(value) : i < 8 ? validBestScore(value) : validBestTime(value);
        if (!valid) return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    enterScratchFolder();
    {
        std::ofstream file(profileFileName, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    std::vector<float> progress(4, 0.0f), bestScore(4, 0.0f), bestTime(4, 0.0f);
    std::ifstream stream;
    ProfileLoad found;
    std::ostringstream log;
    loadProfileTables(stream, found, progress, bestScore, bestTime, log);

    const bool whole = found.origin == ProfileOrigin::Whole;
    if (whole != wholeAndValid(data, size)) std::abort();
    if (!whole && found.origin != ProfileOrigin::Damaged) std::abort();
    if (log.str() != (whole ? "loading profile\n" : "loading profile\nerror loading profile !\n")) std::abort();
    for (int i = 0; i < 4; ++i) {
        if (!validProgress(progress[i]) || !validBestScore(bestScore[i]) || !validBestTime(bestTime[i]))
            std::abort();
        const std::string time = worldTimeListText(progress[i], bestTime[i]);
        if (time != "locked" && time != "not yet" && !saneTime(time)) std::abort();
        const std::string score = worldScoreListText(bestScore[i]);
        // A world without a score says so; a score in the stream's float
        // format: never negative, never "nan" or "inf".
        if (score != "not yet" && (score.empty() || score[0] == '-' || score.find('n') != std::string::npos))
            std::abort();
        const int columns = dotsColumns(64, progress[i]);
        if (columns < 1 || columns > 64) std::abort();
    }
    return 0;
}
