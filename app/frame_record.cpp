#include "app/frame_record.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

double monotonicSeconds()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

FrameRecord& FrameRecord::instance()
{
    static FrameRecord record;
    return record;
}

FrameRecord::FrameRecord()
{
    const char* file = std::getenv("ZENTREL_FRAME_RECORD");
    if (file && *file) fd = ::open(file, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
}

FrameRecord::~FrameRecord()
{
    if (fd >= 0) ::close(fd);
}

void FrameRecord::write(const std::string& line)
{
    // Unbuffered: whoever reads the file sees every frame at once, even when
    // the game is stopped from outside.
    const char* data = line.data();
    size_t left = line.size();
    while (left > 0) {
        const ssize_t done = ::write(fd, data, left);
        if (done <= 0) return;
        data += done;
        left -= static_cast<size_t>(done);
    }
}

void FrameRecord::frame(int screen)
{
    if (fd < 0) return;
    const double now = monotonicSeconds();
    if (lastFrameEnd >= 0.0) {
        char line[96];
        std::snprintf(line, sizeof line, "F %d %.6f %.3f\n", screen, now, (now - lastFrameEnd) * 1000.0);
        write(line);
    }
    lastFrameEnd = now;
}

void FrameRecord::mark(const char* name)
{
    if (fd < 0) return;
    char line[96];
    std::snprintf(line, sizeof line, "M %s %.6f\n", name, monotonicSeconds());
    write(line);
}
