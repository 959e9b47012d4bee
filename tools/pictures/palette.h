#pragma once
// The generator's colours: one per route, one set per world.
#include "board/route_colours.h"
#include "tools/pictures/canvas.h"

// CUBES coral, CITRUS amber, DODEC blue, PYRAM green.
inline Rgba routeColour(int route)
{
    const RouteColour& c = routeColours[static_cast<size_t>(route & 3)];
    return rgb(c.r, c.g, c.b);
}

struct WorldPalette {
    Rgba skyTop, skyBottom, ground, groundEdge, accent;
};

inline WorldPalette worldPalette(int world)
{
    static const WorldPalette palettes[4] = {
        {rgb(14, 52, 62), rgb(32, 104, 110), rgb(40, 122, 118), rgb(120, 214, 196), rgb(250, 236, 190)},  // lagoon
        {rgb(30, 18, 58), rgb(84, 44, 120), rgb(96, 62, 140), rgb(206, 160, 250), rgb(255, 210, 120)},   // dusk
        {rgb(96, 56, 26), rgb(196, 132, 62), rgb(214, 160, 92), rgb(255, 226, 160), rgb(120, 40, 30)},   // dunes
        {rgb(24, 40, 64), rgb(110, 146, 182), rgb(150, 184, 212), rgb(236, 246, 255), rgb(40, 60, 100)}, // frost
    };
    return palettes[world & 3];
}

// Small deterministic random numbers for scattering decoration (never rand()).
struct ArtRandom {
    unsigned state;
    explicit ArtRandom(unsigned seed) : state(seed * 2654435761u + 12345u) {}
    unsigned next()
    {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return state;
    }
    float unit() { return (next() % 100000) / 100000.f; }   // 0 .. 1
    float range(float low, float high) { return low + (high - low) * unit(); }
};
