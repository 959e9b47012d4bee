#pragma once
// Checks the fuzz targets share on what the menus show.
#include <string>

// A time as the lists show it: digits, a point, one digit, "s".
inline bool saneTime(const std::string& text)
{
    const std::size_t point = text.find('.');
    if (point == 0 || point == std::string::npos || text.size() != point + 3 || text.back() != 's') return false;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (i != point && i + 1 != text.size() && (text[i] < '0' || text[i] > '9')) return false;
    return true;
}
