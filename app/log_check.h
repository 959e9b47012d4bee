#pragma once
// log.txt is the player's trace, never a reason to stop the game: when it
// cannot be written (a full disk, a folder the player may not write) the game
// says so once on standard error and plays on without it.
#include <ostream>

class LogCheck {
public:
    // Looks at the log after some lines were written (each line is flushed):
    // the first time it has failed, says why on standard error.
    void look(const std::ostream& log);

private:
    bool said = false;
};
