#pragma once
// "profile.zob": 48 bytes, the three per-track tables of four floats each
// (progress, best score, best explore time), little-endian IEEE singles.
#include <fstream>
#include <istream>
#include <ostream>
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

// Start-up: opens the profile on `stream` (left open), creating a zero profile
// when there is none, and reads the tables; progress goes to the log.
void loadProfileTables(std::ifstream& stream, std::vector<float>& progress, std::vector<float>& bestScore,
                       std::vector<float>& bestTime, std::ostream& log);

// Normal exit: closes `stream` and writes the tables. "profile saved" on standard
// error, or "profile not saved: " and the reason on standard error and the log.
bool saveProfileTables(std::ifstream& stream, const std::vector<float>& progress,
                       const std::vector<float>& bestScore, const std::vector<float>& bestTime,
                       std::ostream& log);
