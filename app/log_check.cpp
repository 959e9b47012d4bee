#include "app/log_check.h"

#include <cerrno>
#include <cstring>
#include <iostream>

void LogCheck::look(const std::ostream& log)
{
    if (said || log.good()) return;
    // The failed open or flush was the last call to set errno: the stream
    // does not keep the reason itself.
    const int error = errno;
    said = true;
    std::cerr << "log.txt cannot be written";
    if (error != 0) std::cerr << ": " << std::strerror(error);
    std::cerr << "; the game goes on without it" << std::endl;
}
