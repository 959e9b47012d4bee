#include "app/display_loss.h"

#include <atomic>
#include <iostream>
#include <unistd.h>

#include <X11/Xlib.h>

namespace {

std::ostream* lineLog = nullptr;
std::function<void()> recordsSaver;
std::string firstError;
std::atomic<bool> errorNoted{false};

void tell(const std::string& line)
{
    std::cerr << line << std::endl;
    if (lineLog) *lineLog << line << std::endl;
}

// Noted only: the frame loop ends at its next turn, through the normal exit.
int noteError(Display* display, XErrorEvent* error)
{
    if (errorNoted.load(std::memory_order_acquire)) return 0;
    char text[256] = {};
    XGetErrorText(display, error->error_code, text, sizeof text);
    firstError = "display error: the window is lost (" + std::string(text) + ", request " +
                 std::to_string(error->request_code) + "." + std::to_string(error->minor_code) + ")";
    errorNoted.store(true, std::memory_order_release);
    return 0;
}

// Xlib ends the process if this returns, and no X call may follow: nothing
// more is drawn, the records are saved here and the process ends at once
// (no destructor of a window or a texture runs against the dead connection).
int connectionBroken(Display* display)
{
    const char* name = display ? DisplayString(display) : "";
    tell(std::string("display lost: the connection to the X server ") + name + " is broken");
    if (recordsSaver) {
        const std::function<void()> save = std::move(recordsSaver);
        recordsSaver = nullptr;
        save();
    }
    _exit(1);
}

} // namespace

void watchDisplay(std::ostream* log)
{
    lineLog = log;
    XSetErrorHandler(noteError);
    XSetIOErrorHandler(connectionBroken);
}

void setRecordsSaver(std::function<void()> save)
{
    recordsSaver = std::move(save);
}

std::string displayError()
{
    return errorNoted.load(std::memory_order_acquire) ? firstError : std::string();
}
