// zentrel-assets OUTDIR: writes the whole data tree the game reads ("graphs/"
// and "vo_audio/") under OUTDIR. Deterministic: the same version writes the same
// bytes on every run. Needs no display and no audio device.
#include "tools/folder_report.h"

#include <filesystem>
#include <iostream>
#include <thread>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: zentrel-assets OUTDIR" << std::endl;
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
    return report.anyFailure() ? 1 : 0;
}
