#pragma once
// "profile.zob": 48 bytes, the three per-track tables of four floats each
// (progress, best score, best explore time), little-endian IEEE singles.
#include <istream>
#include <string>
#include <vector>

constexpr const char* profileFileName = "profile.zob";
constexpr std::size_t profileTableBytes = 16;

// Reads the three tables in file order; whatever a short file lacks stays as it
// was. False when any table came up short.
bool readProfileTables(std::istream& in, std::vector<float>& progress, std::vector<float>& bestScore,
                       std::vector<float>& bestTime);

// Writes the tables to a temporary file beside the profile, flushes it to disk
// and renames it over the profile, so the old file survives any failure whole.
// On failure returns false with the reason in `failure`.
bool writeProfileTables(const std::string& path, const std::vector<float>& progress,
                        const std::vector<float>& bestScore, const std::vector<float>& bestTime,
                        std::string& failure);
