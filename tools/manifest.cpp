/*
 * Walks every regular file under the output's graphs and vo_audio folders, records its relative
 * path, size and checksum, and writes the manifest text; any listing, reading or writing error is
 * reported and stops with false. checkDataFolder reads that manifest back, prints each entry that
 * does not match, and returns the exit status.
 */
#include "tools/manifest.h"
#include "base/data_manifest.h"
#include "base/file_checksum.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <vector>

namespace fs = std::filesystem;

bool writeManifest(const std::string& outDir, FolderReport& report)
{
    auto started = report.start();
    std::vector<ManifestEntry> entries;
    for (const char* top : {"graphs", "vo_audio"}) {
        // The error_code overloads throw nothing; a folder that is missing or cannot be read sets
        // error and ends the loop.
        std::error_code error;
        for (fs::recursive_directory_iterator it(fs::path(outDir) / top, error), end; !error && it != end;
             it.increment(error)) {
            if (!it->is_regular_file()) continue;
            ManifestEntry entry;
            // Relative to outDir with forward slashes, for example "graphs/Atlas/x.png", whatever
            // the platform.
            entry.path = fs::relative(it->path(), outDir).generic_string();
            entry.size = it->file_size();
            // A single unreadable file ends the run without writing a manifest.
            if (!fileChecksum(it->path().string(), entry.checksum)) {
                report.failed("cannot read " + it->path().string());
                return false;
            }
            entries.push_back(entry);
        }
        if (error) {
            report.failed("cannot list " + (fs::path(outDir) / top).string() + ": " + error.message());
            return false;
        }
    }
    const std::string path = (fs::path(outDir) / manifestFileName).string();
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << manifestText(entries);
    // Closed before the check so that a failure while flushing shows up on the stream.
    out.close();
    if (!out) {
        report.failed("cannot write " + path);
        return false;
    }
    // The manifest gets its own progress line, counting the entries it lists.
    report.folderDone(manifestFileName, static_cast<int>(entries.size()), started);
    return true;
}

int checkDataFolder(const std::string& dir)
{
    std::vector<ManifestEntry> entries;
    DataProblem problem;
    if (!readManifest(dir, entries, problem)) {
        // Without a readable manifest, only that problem is printed.
        std::cout << problem.file << " " << problem.reason << std::endl;
        return 1;
    }
    const std::vector<DataProblem> problems = checksumProblems(dir, entries);
    for (const DataProblem& bad : problems) std::cout << bad.file << " " << bad.reason << std::endl;
    if (problems.empty()) {
        std::cout << dir << ": all " << entries.size() << " files as the manifest lists them" << std::endl;
        return 0;
    }
    // For example "data: 3 of 500 files missing or damaged".
    std::cout << dir << ": " << problems.size() << " of " << entries.size() << " files missing or damaged"
              << std::endl;
    return 1;
}
