#pragma once
// "profile.zob": 48 bytes, the three per-track tables of four floats each
// (progress, best score, best explore time), little-endian IEEE singles.
#include "profile/profile_origin.h"

#include <fstream>
#include <istream>
#include <ostream>
#include <string>
#include <vector>

constexpr const char* profileFileName = "profile.zob";
// Where a damaged profile is kept before the first save replaces it.
constexpr const char* profileBackupName = "profile.zob.bak";
constexpr std::size_t profileTableBytes = 16;

// Reads the three tables in file order; whatever a short file lacks stays as it
// was. False when any table came up short.
bool readProfileTables(std::istream& in, std::vector<float>& progress, std::vector<float>& bestScore,
                       std::vector<float>& bestTime);

// Writes the tables to a temporary file beside the profile (beside the file a
// link points at), flushes it to disk and renames it over the profile, so the
// old file survives any failure whole; a read-only profile is left alone.
// On failure returns false with the reason in `failure`.
bool writeProfileTables(const std::string& path, const std::vector<float>& progress,
                        const std::vector<float>& bestScore, const std::vector<float>& bestTime,
                        std::string& failure);

// Start-up: opens the profile on `stream` (left open), creating a zero profile
// when there is none, and reads the tables; progress goes to the log. A profile
// that is there but cannot be opened or read says why on standard error, keeps
// what could be read (nothing when it did not open) and is marked
// in `found` so that the save leaves it alone; a short one is marked as damaged,
// and so is one holding a value no game saves (see profile_values.h), which
// counts as 0.
void loadProfileTables(std::ifstream& stream, ProfileLoad& found, std::vector<float>& progress,
                       std::vector<float>& bestScore, std::vector<float>& bestTime, std::ostream& log);

// Normal exit: closes `stream` and writes the tables, first copying a damaged
// profile to the backup. "profile saved" on standard error, or "profile not
// saved: " and the reason on standard error and the log; an unreadable or
// read-only profile is never replaced.
bool saveProfileTables(std::ifstream& stream, ProfileLoad& found, const std::vector<float>& progress,
                       const std::vector<float>& bestScore, const std::vector<float>& bestTime,
                       std::ostream& log);
