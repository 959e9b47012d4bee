#include "profile/file_replace.h"
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

static std::string reason(const std::string& what, int error = errno)
{
    return what + ": " + std::strerror(error);
}

std::string linkTarget(const std::string& path, std::string& failure)
{
    // The same limit on hops as the system's own path lookup.
    constexpr int maxHops = 40;
    fs::path at(path);
    for (int hop = 0; hop <= maxHops; ++hop) {
        std::error_code error;
        if (!fs::is_symlink(at, error)) return at.string();
        const fs::path to = fs::read_symlink(at, error);
        if (error) {
            failure = reason(at.string(), error.value());
            return "";
        }
        at = to.is_absolute() ? to : at.parent_path() / to;
    }
    failure = reason(path, ELOOP);
    return "";
}

// False when the player has made the file read-only. The owner's write bit
// decides even for the superuser, whom access() lets write anything.
static bool writable(const std::string& target, const struct stat& info, std::string& failure)
{
    if (!(info.st_mode & S_IWUSR)) {
        failure = target + ": the file is read-only";
        return false;
    }
    if (access(target.c_str(), W_OK) != 0) {
        failure = reason(target);
        return false;
    }
    return true;
}

// A file of this save's own beside `target`, open for writing: created
// exclusively, so it is never an existing file nor written through a planted
// link, and two copies of the game saving at once never share it. Null with
// the reason in `failure` when none can be made.
static std::FILE* createTemporary(const std::string& target, std::string& name, std::string& failure)
{
    const std::string pattern = target + ".XXXXXX";
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    const int descriptor = mkstemp(buffer.data());
    if (descriptor < 0) {
        failure = reason(pattern);
        return nullptr;
    }
    name = buffer.data();
    std::FILE* file = fdopen(descriptor, "wb");
    if (!file) {
        failure = reason(name);
        close(descriptor);
        std::remove(name.c_str());
    }
    return file;
}

// The permission bits a file created the usual way would get (mkstemp makes
// its file for the owner alone).
static mode_t newFileMode()
{
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

bool replaceFile(const std::string& path, const unsigned char* bytes, std::size_t size, std::string& failure)
{
    const std::string target = linkTarget(path, failure);
    if (target.empty()) return false;
    struct stat old {};
    const bool exists = stat(target.c_str(), &old) == 0;
    if (exists && S_ISREG(old.st_mode) && !writable(target, old, failure)) return false;

    std::string temporary;
    std::FILE* file = createTemporary(target, temporary, failure);
    if (!file) return false;
    // An empty file (a damaged profile of no bytes) may come without a buffer,
    // which fwrite must never be given.
    bool written = size == 0 || std::fwrite(bytes, 1, size, file) == size;
    if (!written) failure = reason("write");
    // The old file's permissions, or those of a file made the usual way.
    const mode_t mode = exists && S_ISREG(old.st_mode) ? old.st_mode & 07777 : newFileMode();
    if (written && fchmod(fileno(file), mode) != 0) {
        written = false;
        failure = reason("chmod");
    }
    if (written && std::fflush(file) != 0) { written = false; failure = reason("flush"); }
    // On disk before the rename, so a crash never leaves a short file behind.
    if (written && fsync(fileno(file)) != 0) { written = false; failure = reason("sync"); }
    if (std::fclose(file) != 0 && written) { written = false; failure = reason("close"); }
    if (written && std::rename(temporary.c_str(), target.c_str()) != 0) {
        written = false;
        failure = reason("rename");
    }
    if (!written) std::remove(temporary.c_str());
    return written;
}
