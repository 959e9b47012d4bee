#pragma once
// The world and track tables every subsystem shares. A world (0..3) is what the
// player picks; its track number selects tempo, layers, break music, records row.
#include <array>

constexpr int worldCount = 4;
constexpr int routeCount = 4;

// world -> track number (also the world's row in the world lists)
constexpr std::array<int, 4> worldTrack = {3, 0, 2, 1};
// row of the world list (top to bottom) -> world; the inverse of worldTrack
constexpr std::array<int, 4> rowWorld = {1, 3, 2, 0};
// track -> break music length in seconds
constexpr std::array<int, 4> trackLength = {112, 120, 139, 137};
// track -> tempo
constexpr std::array<float, 4> trackBeatsPerMinute = {140.0f, 145.0f, 125.8f, 120.0f};
// track -> a measure's length in seconds (one loop of a layer)
constexpr std::array<float, 4> trackMeasureLength = {6.85f, 13.24f, 15.26f, 30.0f};
// track -> measures an explore route plays before its final phase
constexpr std::array<int, 4> trackExploreMeasures = {5, 3, 2, 1};
// track x route -> number of layer sounds (route 0 of track 2: its last two are extra sounds)
constexpr std::array<std::array<int, 4>, 4> layerCount = {{
    {7, 7, 7, 7},
    {5, 5, 5, 5},
    {6, 7, 5, 5},
    {5, 5, 5, 6},
}};
// track x route -> measures one layer sound lasts. Route 0 of track 2 plays
// two-measure phrases: its layers (and extra sounds) restart every other measure.
constexpr std::array<std::array<int, 4>, 4> layerSoundMeasures = {{
    {1, 1, 1, 1},
    {1, 1, 1, 1},
    {2, 1, 1, 1},
    {1, 1, 1, 1},
}};

// route index -> name, also the key of the bindings map
constexpr std::array<const char*, 4> routeNames = {"CUBES", "CITRUS", "DODEC", "PYRAM"};
