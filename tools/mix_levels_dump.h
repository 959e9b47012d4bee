#pragma once
// `zentrel-assets --mix-levels`: the mix levels as one JSON object, for the
// checks of the generated sounds.
#include <ostream>

void printMixLevels(std::ostream& out);
