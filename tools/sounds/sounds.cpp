#include "tools/folder_report.h"

bool writeSounds(const std::string&, FolderReport&) { return true; }
