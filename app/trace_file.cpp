/*
 * Opens the file named by the variable only when it is set and non-empty, truncating it. Each
 * write goes straight to the descriptor, and with no file, fd stays -1.
 */
#include "app/trace_file.h"

#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

TraceFile::TraceFile(const char* variable)
{
    const char* file = std::getenv(variable);
    if (file && *file) fd = ::open(file, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
}

TraceFile::~TraceFile()
{
    if (fd >= 0) ::close(fd);
}

void TraceFile::write(const std::string& line)
{
    if (fd < 0) return;
    const char* data = line.data();
    size_t left = line.size();
    while (left > 0) {
        const ssize_t done = ::write(fd, data, left);
        // A failed or empty write drops the rest of the line, with no retry.
        if (done <= 0) return;
        data += done;
        left -= static_cast<size_t>(done);
    }
}
