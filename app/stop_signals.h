#pragma once
// A desktop logout (SIGTERM), Ctrl-C in a terminal (SIGINT) or the terminal
// closed (SIGHUP) ends the game the way a closed window does. The handler only
// notes the signal; the frame loop reads it like a close event and leaves
// through its exit path, where the records are saved. A second signal, even
// in the middle of the save, is noted the same way and changes nothing.

// Installs the handler for the three signals.
void catchStopSignals();
// The name of the first stop signal caught so far ("SIGTERM" ...), or nullptr.
const char* stopSignalName();
