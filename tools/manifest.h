#pragma once
// The generator's side of the data manifest (base/data_manifest.h): writing it
// after every file is made, and checking a data folder against it.
#include "tools/folder_report.h"

#include <string>

// Lists every file under OUTDIR's "graphs/" and "vo_audio/" with its size and
// checksum in OUTDIR/manifest.txt. Sorted by path: two runs write the same bytes.
bool writeManifest(const std::string& outDir, FolderReport& report);

// `zentrel-assets --check DIR`: reads every file the manifest lists and
// prints each one that is missing, of another size or another checksum.
// Returns the exit status: 0 when all are as listed, 1 otherwise.
int checkDataFolder(const std::string& dir);
