#include "profile/profile_file.h"
#include <cerrno>
#include <iostream>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <unistd.h>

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

static std::string reason(const char* what)
{
    return std::string(what) + ": " + std::strerror(errno);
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

    const std::string temporary = path + ".tmp";
    std::FILE* file = std::fopen(temporary.c_str(), "wb");
    if (!file) {
        failure = reason(temporary.c_str());
        return false;
    }
    bool written = std::fwrite(image, 1, sizeof image, file) == sizeof image;
    if (!written) failure = reason("write");
    if (written && std::fflush(file) != 0) { written = false; failure = reason("flush"); }
    // On disk before the rename, so a crash never leaves a short profile behind.
    if (written && fsync(fileno(file)) != 0) { written = false; failure = reason("sync"); }
    if (std::fclose(file) != 0 && written) { written = false; failure = reason("close"); }
    if (written && std::rename(temporary.c_str(), path.c_str()) != 0) {
        written = false;
        failure = reason("rename");
    }
    if (!written) std::remove(temporary.c_str());
    return written;
}

void loadProfileTables(std::ifstream& stream, std::vector<float>& progress, std::vector<float>& bestScore,
                       std::vector<float>& bestTime, std::ostream& log)
{
    stream.open(profileFileName, std::ios::binary);
    if (!stream.is_open()) {
        // A first start: write the zero tables and read them back like any profile.
        std::string ignored;
        writeProfileTables(profileFileName, progress, bestScore, bestTime, ignored);
        stream.clear();
        stream.open(profileFileName, std::ios::binary);
        log << "creating new profile" << std::endl;
    } else {
        log << "loading profile" << std::endl;
    }
    if (!readProfileTables(stream, progress, bestScore, bestTime)) log << "error loading profile !" << std::endl;
}

bool saveProfileTables(std::ifstream& stream, const std::vector<float>& progress,
                       const std::vector<float>& bestScore, const std::vector<float>& bestTime,
                       std::ostream& log)
{
    stream.close();
    std::string failure;
    if (writeProfileTables(profileFileName, progress, bestScore, bestTime, failure)) {
        std::cerr << "profile saved" << std::endl;
        return true;
    }
    // The old profile is still whole on disk; say why this one is not.
    std::cerr << "profile not saved: " << failure << std::endl;
    log << "profile not saved: " << failure << std::endl;
    return false;
}
