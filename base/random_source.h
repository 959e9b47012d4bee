#pragma once
// The game's one random source: the C library's generator, seeded once with
// the time at start-up (tests seed it with srand). Every draw is rand() % n,
// and their order is part of how a level plays: the stored replays hold it.
#include <cstdlib>

inline int randomBelow(int n) { return std::rand() % n; }
