#pragma once
// What the player is looking at, in a few words, and whether it is still
// sliding: "world list", "world list moving", "making-of page 3", "pause panel",
// "results moving", "tutorial step 2" ... Keys pressed while a panel or a page
// slides are not for it, so whoever drives the game from outside (the
// end-to-end tests) waits for the still state instead of guessing a delay.
//
// The trace is written only when ZENTREL_SCREEN_TRACE names a file: one line
// each time the state changes, once a frame drawn wholly in the new state is
// on the screen (a frame is drawn before its slides move on, so that is the
// second frame in the state).
#include "app/trace_file.h"

#include <string>

class Interface;

std::string screenState(const Interface& iface);

class ScreenTrace {
public:
    static ScreenTrace& instance();
    // After a frame is displayed.
    void shown(const Interface& iface);

private:
    ScreenTrace();
    TraceFile file;
    std::string seen;      // the state after the last frame
    std::string written;   // the last state written
};
