/*
 * Writes, parses and checks the data manifest. manifestText and parseManifest use the same line
 * format; readManifest loads the folder's manifest into entries, which firstSizeProblem checks
 * cheaply by presence and size, while checksumProblems also hashes each file whose size matches.
 * Each check fills a DataProblem with the entry's path and a reason worded like fileProblem's.
 */
#include "base/data_manifest.h"
#include "base/file_problem.h"
#include "base/file_checksum.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

const char* const manifestFileName = "manifest.txt";

namespace {

const char* const headerStart = "Zentrel data: ";
const char* const headerEnd = " files";

std::string underRoot(const std::string& root, const std::string& path)
{
    return root.empty() ? path : root + "/" + path;
}

// Zero-padded to 16 digits, e.g. 255 gives 00000000000000ff, the only width parseEntry accepts.
std::string hex16(std::uint64_t value)
{
    char text[17];
    std::snprintf(text, sizeof text, "%016" PRIx64, value);
    return text;
}

bool readNumber(const std::string& text, int base, std::uint64_t& value)
{
    // Nineteen decimal digits always fit under 2^64 and sixteen hex digits fill it exactly, so
    // stoull cannot overflow; checking each character rejects the signs, spaces and uppercase
    // digits stoull would otherwise take.
    if (text.empty() || text.size() > (base == 16 ? 16u : 19u)) return false;
    for (char c : text)
        if (!(c >= '0' && c <= '9') && !(base == 16 && c >= 'a' && c <= 'f')) return false;
    value = std::stoull(text, nullptr, base);
    return true;
}

bool parseEntry(const std::string& line, ManifestEntry& entry)
{
    // From the right: the path is whatever stands before the last two words.
    const std::size_t lastSpace = line.rfind(' ');
    // A space at index 0 is rejected before lastSpace - 1 is taken, and a sizeSpace of 0 would
    // leave an empty path.
    if (lastSpace == std::string::npos || lastSpace == 0) return false;
    const std::size_t sizeSpace = line.rfind(' ', lastSpace - 1);
    if (sizeSpace == std::string::npos || sizeSpace == 0) return false;
    std::uint64_t size = 0;
    std::uint64_t checksum = 0;
    if (!readNumber(line.substr(sizeSpace + 1, lastSpace - sizeSpace - 1), 10, size)) return false;
    const std::string sum = line.substr(lastSpace + 1);
    // Exactly 16 digits, as hex16 writes them; a line ending in a carriage return fails here, its
    // last word being 17 characters.
    if (sum.size() != 16 || !readNumber(sum, 16, checksum)) return false;
    entry.path = line.substr(0, sizeSpace);
    entry.size = size;
    entry.checksum = checksum;
    return true;
}

// Present, a regular file and of the listed size: true when so, else the reason.
bool sizeMatches(const std::string& root, const ManifestEntry& entry, DataProblem& problem)
{
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path file = underRoot(root, entry.path);
    // Set first so any failure below names the entry; on success the reason is left as it was.
    problem.file = entry.path;
    // One look at each file; the words for what is wrong only when something is.
    if (!fs::is_regular_file(fs::status(file, error))) {
        problem.reason = fileProblem(file.string());
        return false;
    }
    const std::uintmax_t size = fs::file_size(file, error);
    if (error) {
        problem.reason = "cannot be read (" + error.message() + ")";
        return false;
    }
    if (size != entry.size) {
        problem.reason = "is damaged: " + std::to_string(size) + " bytes instead of " + std::to_string(entry.size);
        return false;
    }
    return true;
}

} // namespace

std::string manifestText(std::vector<ManifestEntry> entries)
{
    // Sorting the by-value copy leaves the caller's order alone and gives one text for any order
    // of the same entries.
    std::sort(entries.begin(), entries.end(),
              [](const ManifestEntry& a, const ManifestEntry& b) { return a.path < b.path; });
    std::string text = headerStart + std::to_string(entries.size()) + headerEnd + "\n";
    for (const ManifestEntry& entry : entries)
        text += entry.path + " " + std::to_string(entry.size) + " " + hex16(entry.checksum) + "\n";
    return text;
}

bool parseManifest(const std::string& text, std::vector<ManifestEntry>& entries, std::string& problem)
{
    entries.clear();
    std::istringstream in(text);
    std::string line;
    std::getline(in, line);
    const std::string start = headerStart;
    const std::string end = headerEnd;
    std::uint64_t announced = 0;
    // The length test keeps a number between the two ends and keeps the end comparison from
    // starting before the line.
    if (line.size() <= start.size() + end.size() || line.compare(0, start.size(), start) != 0 ||
        line.compare(line.size() - end.size(), end.size(), end) != 0 ||
        !readNumber(line.substr(start.size(), line.size() - start.size() - end.size()), 10, announced)) {
        problem = "its first line is not \"Zentrel data: N files\"";
        return false;
    }
    for (int number = 2; std::getline(in, line); ++number) {
        ManifestEntry entry;
        if (!parseEntry(line, entry)) {
            problem = "line " + std::to_string(number) + " cannot be read";
            return false;
        }
        entries.push_back(entry);
    }
    // E.g. a header announcing 3 files above only 2 lines gives "2 files listed, 3 announced".
    if (entries.size() != announced) {
        problem = std::to_string(entries.size()) + " files listed, " + std::to_string(announced) + " announced";
        return false;
    }
    if (entries.empty()) {
        problem = "it lists no file";
        return false;
    }
    return true;
}

bool readManifest(const std::string& root, std::vector<ManifestEntry>& entries, DataProblem& problem)
{
    const std::string path = underRoot(root, manifestFileName);
    problem.file = manifestFileName;
    problem.reason = fileProblem(path);
    if (!problem.reason.empty()) return false;
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    if (!in || !(text << in.rdbuf())) {
        problem.reason = "cannot be read";
        return false;
    }
    std::string why;
    if (!parseManifest(text.str(), entries, why)) {
        problem.reason = "is damaged: " + why;
        return false;
    }
    return true;
}

// problem holds the first failing entry only when this returns true; on false it names the last
// entry with the caller's reason unchanged.
bool firstSizeProblem(const std::string& root, const std::vector<ManifestEntry>& entries, DataProblem& problem)
{
    for (const ManifestEntry& entry : entries)
        if (!sizeMatches(root, entry, problem)) return true;
    return false;
}

std::vector<DataProblem> checksumProblems(const std::string& root, const std::vector<ManifestEntry>& entries)
{
    std::vector<DataProblem> problems;
    for (const ManifestEntry& entry : entries) {
        DataProblem problem;
        // A file that is missing or of the wrong size is reported without being hashed.
        if (!sizeMatches(root, entry, problem)) {
            problems.push_back(problem);
            continue;
        }
        std::uint64_t sum = 0;
        if (!fileChecksum(underRoot(root, entry.path), sum)) {
            problems.push_back({entry.path, "cannot be read"});
        } else if (sum != entry.checksum) {
            problems.push_back({entry.path, "is damaged: checksum " + hex16(sum) + " instead of " +
                                                hex16(entry.checksum)});
        }
    }
    return problems;
}
