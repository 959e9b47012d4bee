#pragma once
// Each route's colour (red, green, blue), as the generator paints its lane and
// the game edges its keycap: CUBES coral, CITRUS amber, DODEC blue, PYRAM green.
#include <array>
#include <cstdint>

struct RouteColour {
    std::uint8_t r, g, b;
};

constexpr std::array<RouteColour, 4> routeColours = {{{232, 78, 64}, {247, 176, 36}, {62, 132, 240}, {58, 184, 104}}};
