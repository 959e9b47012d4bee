#pragma once
// Reading a file the player put in the working directory without ever hanging
// on it: a named pipe would block the opening until some writer comes, and a
// device may never end.
#include <streambuf>

enum class RegularFileOpen { Opened, Missing, NotRegular };

// Opens `path` (links followed) for reading when it is a regular file; `fd` is
// then its descriptor. Anything else is never opened. Missing covers every
// failure to open, a denied read included.
RegularFileOpen openRegularFile(const char* path, int& fd);

// Reads an open descriptor, which it closes when it goes.
class FileDescriptorBuffer : public std::streambuf {
public:
    explicit FileDescriptorBuffer(int fd);
    ~FileDescriptorBuffer() override;
    FileDescriptorBuffer(const FileDescriptorBuffer&) = delete;
    FileDescriptorBuffer& operator=(const FileDescriptorBuffer&) = delete;

protected:
    int_type underflow() override;

private:
    int fd;
    char chunk[4096];
};
