/*
 * Writes frame and mark lines to the trace file named by ZENTREL_FRAME_RECORD, through one shared
 * instance; each frame line times that frame against the previous one's end.
 */
#include "app/frame_record.h"

#include <chrono>
#include <cstdio>

double monotonicSeconds()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

FrameRecord& FrameRecord::instance()
{
    static FrameRecord record;
    return record;
}

FrameRecord::FrameRecord() : file("ZENTREL_FRAME_RECORD") {}

void FrameRecord::frame(int screen)
{
    if (!active()) return;
    const double now = monotonicSeconds();
    // The first frame only sets the end time; one ending at 10.016 after one at 10.000 writes
    // 16.000.
    if (lastFrameEnd >= 0.0) {
        char line[96];
        std::snprintf(line, sizeof line, "F %d %.6f %.3f\n", screen, now, (now - lastFrameEnd) * 1000.0);
        file.write(line);
    }
    lastFrameEnd = now;
}

void FrameRecord::mark(const char* name)
{
    if (!active()) return;
    char line[96];
    std::snprintf(line, sizeof line, "M %s %.6f\n", name, monotonicSeconds());
    file.write(line);
}
