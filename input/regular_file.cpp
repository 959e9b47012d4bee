/*
 * Opens a player's file only after two checks that it is a regular file, one by path before
 * opening and one on the open descriptor. The descriptor is then read through a streambuf that
 * refills a 4096-byte chunk on each underflow.
 */
#include "input/regular_file.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

RegularFileOpen openRegularFile(const char* path, int& fd)
{
    fd = -1;
    struct stat info {};
    if (stat(path, &info) != 0) return RegularFileOpen::Missing;
    if (!S_ISREG(info.st_mode)) return RegularFileOpen::NotRegular;
    // Non-blocking in case the file was swapped for a pipe since the look.
    const int opened = open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (opened < 0) return RegularFileOpen::Missing;
    // The check on the descriptor catches a swap made between stat and open; the descriptor is
    // closed before returning.
    if (fstat(opened, &info) != 0 || !S_ISREG(info.st_mode)) {
        close(opened);
        return RegularFileOpen::NotRegular;
    }
    fd = opened;
    return RegularFileOpen::Opened;
}

FileDescriptorBuffer::FileDescriptorBuffer(int fd_) : fd(fd_) {}

FileDescriptorBuffer::~FileDescriptorBuffer()
{
    if (fd >= 0) close(fd);
}

FileDescriptorBuffer::int_type FileDescriptorBuffer::underflow()
{
    // Bytes still left in the chunk are handed out before any new read.
    if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
    ssize_t got = 0;
    do {
        got = read(fd, chunk, sizeof chunk);
    } while (got < 0 && errno == EINTR);
    // A read error ends the file like its end does.
    if (got <= 0) return traits_type::eof();
    setg(chunk, chunk, chunk + got);
    return traits_type::to_int_type(*gptr());
}
