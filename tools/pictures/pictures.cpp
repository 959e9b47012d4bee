#include "tools/folder_report.h"

bool writePictures(const std::string&, FolderReport&) { return true; }
bool writeFont(const std::string&, FolderReport&) { return true; }
