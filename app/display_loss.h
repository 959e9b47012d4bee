#pragma once
// The X display can go away under the game: its window destroyed by another
// program (an X error at the next drawing), or the connection itself broken
// (the client killed, the server gone). Xlib's own handlers end the process at
// once, without the records; these keep them and say in one line what happened.
#include <functional>
#include <ostream>
#include <string>

// Installs both handlers; `log`, while there is one, gets the line as well as
// standard error.
void watchDisplay(std::ostream* log);

// What saves the records when the connection breaks: it is gone then, so the
// handler saves them, writes its line and ends the process with status 1
// there and then. Cleared (an empty function) once the exit path has saved.
void setRecordsSaver(std::function<void()> save);

// The first X error of the run as a line ("" while there is none). The window
// can no longer be trusted after one: the frame loop ends on it.
std::string displayError();
