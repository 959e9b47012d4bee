#pragma once
// The manifest of the game data: every file the generator made, with its size
// and checksum. The generator writes it beside "graphs/" and "vo_audio/"; the
// game checks presence and sizes against it at start-up (a cheap look at each
// file), the generator's check mode the checksums too.
//
// The text: a first line "Zentrel data: N files", then one line per file,
// sorted by path: "PATH SIZE CHECKSUM" (size in bytes, the FNV-1a 64 checksum
// in 16 hex digits). The announced count catches a manifest cut at a line end.
#include <cstdint>
#include <string>
#include <vector>

extern const char* const manifestFileName;

struct ManifestEntry {
    std::string path;   // relative to the data folder, '/' between folders
    std::uintmax_t size = 0;
    std::uint64_t checksum = 0;
};

// A file of the data that is not as the manifest says, and why ("is missing").
struct DataProblem {
    std::string file;
    std::string reason;
};

// The manifest's text for these entries (sorted by path whatever their order).
std::string manifestText(std::vector<ManifestEntry> entries);
// Reads a manifest's text; false with the reason ("line 3 cannot be read").
bool parseManifest(const std::string& text, std::vector<ManifestEntry>& entries, std::string& problem);
// Reads the manifest of the data folder `root` ("" for the working directory).
bool readManifest(const std::string& root, std::vector<ManifestEntry>& entries, DataProblem& problem);

// The first listed file that is missing or has another size: true when there is one.
bool firstSizeProblem(const std::string& root, const std::vector<ManifestEntry>& entries, DataProblem& problem);
// Every listed file that is missing or whose size or checksum differs.
std::vector<DataProblem> checksumProblems(const std::string& root, const std::vector<ManifestEntry>& entries);
