/*
 * Explains why a path cannot be used: stat tells missing, unreachable and non-regular paths apart,
 * then a real open catches what permissions refuse; an empty string means it can be read.
 */
#include "base/file_problem.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The first folder on the way to `path` that is something else.
std::string fileInTheWay(const std::string& path)
{
    // Starts at index 1 so an absolute path does not test an empty folder; for a/b/c.png where a/b
    // is a file this gives a/b, else the whole path.
    for (std::size_t slash = path.find('/', 1); slash != std::string::npos; slash = path.find('/', slash + 1)) {
        const std::string folder = path.substr(0, slash);
        struct stat info {};
        if (stat(folder.c_str(), &info) == 0 && !S_ISDIR(info.st_mode)) return folder;
    }
    return path;
}

std::string cannotBeRead(int error)
{
    return std::string("cannot be read (") + std::strerror(error) + ")";
}

} // namespace

std::string fileProblem(const std::string& path)
{
    struct stat info {};
    if (stat(path.c_str(), &info) != 0) {
        // Saved at once, since the stat calls in fileInTheWay may change errno.
        const int error = errno;
        if (error == ENOENT) return "is missing";
        if (error == ENOTDIR) return "cannot be reached (" + fileInTheWay(path) + " is not a folder)";
        return cannotBeRead(error);
    }
    if (!S_ISREG(info.st_mode)) return "is not a file";
    const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return cannotBeRead(errno);
    close(descriptor);
    return "";
}
