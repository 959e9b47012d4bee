#include "app/failure_report.h"
#include "app/data_folder.h"

#include <filesystem>
#include <fstream>
#include <iostream>

std::string whyLoadFailed(const std::string& file)
{
    namespace fs = std::filesystem;
    const std::string path = dataFile(file);
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    if (!fs::exists(status)) return "is missing";
    if (!fs::is_regular_file(status)) return "is not a file";
    if (!std::ifstream(path, std::ios::binary)) return "cannot be opened";
    return "is damaged (it cannot be decoded)";
}

void reportFailure(std::ostream& log, const std::string& what, const std::string& file, const std::string& reason)
{
    const std::string line = what + ": " + file + " " + reason;
    std::cerr << line << std::endl;
    log << line << std::endl;
}

void reportLoadFailure(std::ostream& log, const std::string& what, const std::string& file)
{
    reportFailure(log, what, file, whyLoadFailed(file));
}
