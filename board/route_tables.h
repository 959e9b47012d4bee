#pragma once
// Constants of the four routes and of their creatures, in reference pixels of
// the board (multiplied by the board or creature scale where used).
#include "board/reference_canvas.h"

#include <array>
#include <cstddef>

// --- creatures (route index) ---
// displacement of a creature's base at the end of each hop
constexpr std::array<ReferencePoint, 4> creatureStep = {{{179.0f, 72.0f}, {-177.0f, 71.8f}, {-203.0f, -81.5f}, {200.0f, -76.0f}}};
// the third hop ends here; a creature starts two steps before it
constexpr std::array<ReferencePoint, 4> creatureRouteEnd = {{{359.0f, 348.0f}, {1347.0f, 321.0f}, {1362.0f, 717.0f}, {365.0f, 730.0f}}};
// where the endings play
constexpr std::array<ReferencePoint, 4> creatureLanding = {{{547.0f, 397.0f}, {1088.0f, 410.0f}, {1049.0f, 557.0f}, {549.0f, 549.0f}}};
// ending a creature plays when it lands with nobody grabbing it: the first,
// second, third and third ending of routes 0..3 (route 0's landing lasts 11 frames)
constexpr std::array<int, 4> landingEnding = {0, 1, 2, 2};

// The final stage begins when all four routes stand above this level at once.
constexpr int finalStageLevel = 8;

// --- difficulty (= track) ---
constexpr std::array<int, 4> missTolerance = {2, 1, 1, 0};
constexpr std::array<int, 4> scoreStepOf = {2, 3, 3, 4};
// extra beat of rest after a spawn
constexpr std::array<int, 4> extraSpawnWait = {1, 0, 0, 0};
// chance out of 15 that a beat spawns, by gauge level 0..10. At level 10 the
// first three difficulties take the level-0 value of the next one; the hardest
// keeps its level-9 value, the rate it has held since level 6.
constexpr std::array<std::array<int, 11>, 4> spawnChance = {{
    {3, 4, 5, 6, 7, 8, 10, 7, 7, 3, 3},
    {3, 4, 6, 7, 9, 10, 10, 8, 7, 4, 4},
    {4, 5, 7, 8, 9, 10, 12, 10, 9, 8, 4},
    {4, 6, 8, 10, 12, 14, 12, 12, 12, 12, 12},
}};

// --- furniture positions ---
constexpr std::array<ReferencePoint, 4> grabHandBase = {{{617, 504}, {1328, 504}, {1345, 794}, {602, 794}}};
// The bottom routes' gauges run 60 px below their homes' ground rings, so
// their first segments leave the homes whole.
constexpr std::array<ReferencePoint, 4> gaugeBase = {{{597, 633}, {1355, 632}, {1211, 932}, {726, 940}}};
// from one gauge segment to the next
constexpr std::array<ReferencePoint, 4> gaugeDelta = {{{-60.0f, -25.0f}, {59.2f, -24.5f}, {69.0f, 27.5f}, {-68.8f, 27.0f}}};
// world x route
constexpr std::array<std::array<ReferencePoint, 4>, 4> homeBaseTable = {{
    {{{692, 546}, {1116, 539}, {1118, 749}, {691, 755}}},
    {{{700, 544}, {1123, 542}, {1125, 763}, {699, 759}}},
    {{{693, 545}, {1116, 542}, {1121, 754}, {692, 752}}},
    {{{696, 541}, {1117, 537}, {1124, 760}, {699, 757}}},
}};

// --- grabbing ---
// Ending (grab code) by frame relative to the landing, for route 0 and for the others.
// Index: relative frame + 5 for -5..8; anything else is late.
constexpr std::array<int, 14> grabCodeRoute0 = {0, 0, 0, 3, 3, 3, 5, 5, 4, 4, 6, 6, 2, 2};
constexpr std::array<int, 14> grabCodeOthers = {0, 0, 0, 1, 1, 1, 4, 4, 5, 5, 6, 6, 2, 2};
constexpr int grabCodeLateRoute0 = 1;
constexpr int grabCodeLateOthers = 3;
// Result of a grab by its code: 1 in time, -1 early, -2 late.
constexpr std::array<int, 7> grabResultRoute0 = {-1, -2, -2, -1, 1, 1, 1};
constexpr std::array<int, 7> grabResultOthers = {-1, -1, -2, -2, 1, 1, 1};

// The frames from the landing that the rule above counts as in time, for every
// route: the art draws an uncaught creature touching its pad first at the
// first of them and whole on it until the last, so what a player sees and the
// rule agree.
constexpr int inTimeFirstFrame = 1;
constexpr int inTimeLastFrame = 6;

constexpr bool inTimeExactly(const std::array<int, 14>& codes, const std::array<int, 7>& results)
{
    for (int relative = -5; relative <= 8; ++relative) {
        const bool inTime = results[static_cast<std::size_t>(codes[static_cast<std::size_t>(relative + 5)])] == 1;
        if (inTime != (relative >= inTimeFirstFrame && relative <= inTimeLastFrame)) return false;
    }
    return true;
}
static_assert(inTimeExactly(grabCodeRoute0, grabResultRoute0) && inTimeExactly(grabCodeOthers, grabResultOthers),
              "the in-time frames are the ones the grab tables judge in time");
