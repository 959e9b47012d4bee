#pragma once
// An optional record of frame times for measuring the game, written only when
// ZENTREL_FRAME_RECORD names a file; otherwise every call does nothing.
// Lines (times in seconds on the monotonic clock, durations in milliseconds):
//   F <screen> <end time> <frame duration>
//   M <mark> <time>
// Marks: "menu-shown" (the first main-menu frame is on screen), "level-key"
// (the key or click that starts a level), "level-start" (the frame that sets
// the level up begins; the next F line is that frame); during play
// "grab-<kind>-<route>" (a grab's mark comes up: early, in-time, late, miss),
// "landing-<route>" (an uncaught creature's landing begins),
// "streak-<n>" (a new streak number shows) and "count-in-<n>" (a number of the
// count after a pause), each written in the frame that first draws it.
#include "app/trace_file.h"

class FrameRecord {
public:
    // Opens the file named by the environment, if any.
    static FrameRecord& instance();
    bool active() const { return file.active(); }
    void frame(int screen);
    void mark(const char* name);

private:
    FrameRecord();
    TraceFile file;
    double lastFrameEnd = -1.0;
};

// The monotonic clock the record uses, in seconds.
double monotonicSeconds();
