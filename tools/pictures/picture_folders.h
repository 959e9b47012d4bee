#pragma once
// The folders of pictures under "graphs/", each drawn by its own file. Every
// writer saves through a FolderOutput, which counts the files and keeps the
// first failure for the progress report.
#include "tools/pictures/canvas.h"

#include <string>

class TextWriter;

class FolderOutput {
public:
    explicit FolderOutput(std::string folder) : folder(std::move(folder)) {}
    bool save(const Canvas& picture, const std::string& name);
    bool copy(const std::string& source, const std::string& name);
    const std::string folder;   // full path, created by the caller
    int files = 0;
    std::string failure;        // empty while all went well
};

void writeCreatureSheets(FolderOutput& out);                    // graphs/Atlas
void writeGaugeSheets(FolderOutput& out);                       // graphs/Jauges
void writeGrabHandSheets(FolderOutput& out);                    // graphs/Button
void writeHomeSheets(FolderOutput& out);                        // graphs/Slime
void writeBoards(FolderOutput& out);                            // graphs/Board
void writeBackdrops(FolderOutput& out, const TextWriter& text); // graphs/Menu/fondsNus
void writeLabels(FolderOutput& out, const TextWriter& text);    // graphs/Menu/texts
void writeTutorial(FolderOutput& out, const TextWriter& text);  // graphs/Tuto
void writeMakingOf(FolderOutput& out, const TextWriter& text);  // graphs/Menu/makingof
void writeVolumeIcon(FolderOutput& out);                        // graphs/Menu (animVolume.png)
void writeGameIcon(FolderOutput& out);                          // graphs/Icon (zentrel_<size>.png, base/icon_sizes.h)

// The whole board of a world, on the reference canvas, for pictures that show it small.
Canvas boardPicture(int world);
