// zentrel-assets OUTDIR: writes the whole data tree the game reads ("graphs/"
// and "vo_audio/") under OUTDIR, and last its manifest ("manifest.txt": every
// file with its size and checksum). Deterministic: the same version writes the
// same bytes on every run. Needs no display and no audio device.
//
// zentrel-assets --check DIR: checks a data folder against its manifest,
// checksums included (the game itself only looks at presence and sizes).
//
// zentrel-assets --tables: prints the game's tables as JSON (for the checks).
#include "tools/folder_report.h"
#include "tools/manifest.h"
#include "tools/table_dump.h"

#include <filesystem>
#include <iostream>
#include <string>
#include <thread>

int main(int argc, char** argv)
{
    if (argc == 3 && std::string(argv[1]) == "--check") return checkDataFolder(argv[2]);
    if (argc == 2 && std::string(argv[1]) == "--tables") {
        writeTableDump(std::cout);
        return std::cout.good() ? 0 : 1;
    }
    if (argc != 2 || std::string(argv[1]).rfind("--", 0) == 0) {
        std::cerr << "usage: zentrel-assets OUTDIR\n       zentrel-assets --check DIR\n       zentrel-assets --tables" << std::endl;
        return 2;
    }
    const std::string outDir = argv[1];
    std::error_code error;
    std::filesystem::create_directories(outDir, error);
    if (error) {
        std::cerr << "zentrel-assets: cannot create " << outDir << ": " << error.message() << std::endl;
        return 1;
    }

    FolderReport report;
    // Sounds take longest (Vorbis encoding): they run beside the pictures.
    std::thread sounds([&] { writeSounds(outDir, report); });
    writeFont(outDir, report);
    writePictures(outDir, report);
    sounds.join();
    // Only a complete data set gets a manifest: without one the game will not start.
    if (report.anyFailure()) return 1;
    return writeManifest(outDir, report) ? 0 : 1;
}
