#include "profile/profile_file.h"
#include "profile/file_replace.h"
#include "profile/profile_origin.h"
#include "profile/profile_values.h"
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <iostream>
#include <sys/stat.h>

static void putTable(unsigned char* out, const std::vector<float>& table)
{
    for (std::size_t i = 0; i < 4; ++i) {
        std::uint32_t bits = 0;
        const float value = i < table.size() ? table[i] : 0.0f;
        std::memcpy(&bits, &value, sizeof bits);
        for (int b = 0; b < 4; ++b) out[i * 4 + b] = static_cast<unsigned char>(bits >> (8 * b));
    }
}

// Fills as many whole or partial floats as the bytes allow, like reading the
// table's memory image directly.
static bool getTable(std::istream& in, std::vector<float>& table)
{
    unsigned char bytes[profileTableBytes] = {};
    in.read(reinterpret_cast<char*>(bytes), profileTableBytes);
    const std::size_t got = in ? profileTableBytes : static_cast<std::size_t>(in.gcount());
    table.resize(4, 0.0f);
    for (std::size_t i = 0; i < 4; ++i) {
        std::uint32_t bits = 0;
        std::memcpy(&bits, &table[i], sizeof bits);
        for (std::size_t b = 0; b < 4; ++b) {
            if (i * 4 + b >= got) break;
            bits &= ~(std::uint32_t{0xff} << (8 * b));
            bits |= std::uint32_t{bytes[i * 4 + b]} << (8 * b);
        }
        std::memcpy(&table[i], &bits, sizeof bits);
    }
    return got == profileTableBytes;
}

bool readProfileTables(std::istream& in, std::vector<float>& progress, std::vector<float>& bestScore,
                       std::vector<float>& bestTime)
{
    bool whole = true;
    for (std::vector<float>* table : {&progress, &bestScore, &bestTime})
        if (!getTable(in, *table)) whole = false;
    return whole;
}

bool writeProfileTables(const std::string& path, const std::vector<float>& progress,
                        const std::vector<float>& bestScore, const std::vector<float>& bestTime,
                        std::string& failure)
{
    unsigned char image[3 * profileTableBytes];
    putTable(image, progress);
    putTable(image + profileTableBytes, bestScore);
    putTable(image + 2 * profileTableBytes, bestTime);
    return replaceFile(path, image, sizeof image, failure);
}

static std::string describe(int error)
{
    return error == profileNotAFile ? "not a file" : std::strerror(error);
}

// 0 once the profile is open on `stream`, else why not (ENOENT: there is none,
// also when it is a link to nothing).
static int openProfile(std::ifstream& stream)
{
    struct stat info {};
    if (stat(profileFileName, &info) != 0) return errno;
    if (S_ISDIR(info.st_mode)) return EISDIR;
    if (!S_ISREG(info.st_mode)) return profileNotAFile;
    errno = 0;
    stream.open(profileFileName, std::ios::binary);
    if (!stream.is_open()) return errno != 0 ? errno : EIO;
    return 0;
}

void loadProfileTables(std::ifstream& stream, ProfileLoad& found, std::vector<float>& progress,
                       std::vector<float>& bestScore, std::vector<float>& bestTime, std::ostream& log)
{
    int error = openProfile(stream);
    if (error == ENOENT) {
        // A first start: write the zero tables and read them back like any profile.
        std::string ignored;
        writeProfileTables(profileFileName, progress, bestScore, bestTime, ignored);
        stream.clear();
        stream.open(profileFileName, std::ios::binary);
        log << "creating new profile" << std::endl;
        found = {ProfileOrigin::Whole, 0};
        const bool whole = readProfileTables(stream, progress, bestScore, bestTime);
        if (!clearInvalidProfileValues(progress, bestScore, bestTime) || !whole)
            log << "error loading profile !" << std::endl;
        return;
    }
    log << "loading profile" << std::endl;
    if (error == 0) {
        errno = 0;
        const bool whole = readProfileTables(stream, progress, bestScore, bestTime);
        // Values no game saves (NaN, infinities, out of range) count as 0.
        const bool valid = clearInvalidProfileValues(progress, bestScore, bestTime);
        if (whole && valid) {
            found = {ProfileOrigin::Whole, 0};
            return;
        }
        // A short file or one with impossible values is damaged; a failing read
        // says nothing about what is on disk.
        if (!stream.bad()) {
            log << "error loading profile !" << std::endl;
            found = {ProfileOrigin::Damaged, 0};
            return;
        }
        error = errno != 0 ? errno : EIO;
    }
    // The records are there but out of reach: play with what was read and never
    // write over them.
    std::cerr << "error loading profile ! " << profileFileName << ": " << describe(error) << std::endl;
    log << "error loading profile !" << std::endl;
    found = {ProfileOrigin::Unreadable, error};
}

// Copies the damaged profile, as start-up found it, from the stream still open
// on it.
static bool keepDamagedProfile(std::ifstream& stream, std::string& failure)
{
    stream.clear();
    stream.seekg(0);
    std::vector<unsigned char> bytes;
    char chunk[4096];
    while (stream.read(chunk, sizeof chunk) || stream.gcount() > 0)
        bytes.insert(bytes.end(), chunk, chunk + stream.gcount());
    if (stream.bad()) {
        failure = std::string(profileFileName) + ": the damaged profile could not be copied";
        return false;
    }
    return replaceFile(profileBackupName, bytes.data(), bytes.size(), failure);
}

// Whether the save may go ahead; keeps a damaged profile first.
static bool mayReplace(std::ifstream& stream, ProfileLoad& found, std::ostream& log, std::string& failure)
{
    switch (found.origin) {
    case ProfileOrigin::Unreadable:
        failure = std::string(profileFileName) + " could not be read at start-up (" +
                  describe(found.error) + ")";
        return false;
    case ProfileOrigin::Damaged:
        if (!keepDamagedProfile(stream, failure)) return false;
        log << "damaged profile kept in " << profileBackupName << std::endl;
        found = {ProfileOrigin::Whole, 0};
        return true;
    default:
        return true;
    }
}

bool saveProfileTables(std::ifstream& stream, ProfileLoad& found, const std::vector<float>& progress,
                       const std::vector<float>& bestScore, const std::vector<float>& bestTime,
                       std::ostream& log)
{
    std::string failure;
    const bool allowed = mayReplace(stream, found, log, failure);
    stream.close();
    if (allowed && writeProfileTables(profileFileName, progress, bestScore, bestTime, failure)) {
        std::cerr << "profile saved" << std::endl;
        return true;
    }
    // The old profile is still whole on disk; say why this one is not.
    std::cerr << "profile not saved: " << failure << std::endl;
    log << "profile not saved: " << failure << std::endl;
    return false;
}
