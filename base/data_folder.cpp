/*
 * Keeps the data folder in a function-local static string and joins data paths onto it.
 */
#include "base/data_folder.h"

namespace {
std::string& folderName()
{
    static std::string folder;
    return folder;
}
} // namespace

void setDataFolder(const std::string& folder)
{
    std::string& name = folderName();
    name = folder;
    while (name.size() > 1 && name.back() == '/') name.pop_back();
}

const std::string& dataFolder() { return folderName(); }

std::string dataFile(const std::string& relative)
{
    const std::string& folder = folderName();
    if (folder.empty()) return relative;
    // A bare "/" that the trim loop leaves joins as "/x", not "//x".
    return folder == "/" ? "/" + relative : folder + "/" + relative;
}
