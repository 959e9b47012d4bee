#pragma once
// zentrel-assets --tables: the game's tables as JSON, for the checks written in
// other languages, so that they read the numbers the game and the generator
// use instead of copying them.
#include <ostream>

void writeTableDump(std::ostream& out);
