#pragma once
// Where the board's feedback stands, in reference pixels of the board: each
// route's grab mark by its pad, the streak and the count of ready routes over
// the board's middle, the gauge numbers and the final-stage ring.
#include "board/reference_canvas.h"
#include "board/route_colours.h"

#include <array>

// The feedback's letters are light, edged in a dark ink; a grab mark's letters
// take the route's colour.
constexpr RouteColour feedbackInk = {40, 34, 56};
constexpr RouteColour feedbackPaper = {250, 246, 236};

// The middle of each route's grab mark: over its pad's dome, clear of its keycap.
constexpr std::array<ReferencePoint, 4> grabMarkCentres = {{{632, 470}, {1452, 470}, {1420, 760}, {650, 760}}};
// Height of a grab mark's letters, and how far a mark rises while it shows.
constexpr float grabMarkLetters = 38.0f;
constexpr float grabMarkRise = 24.0f;

// The streak over the star in the board's middle, the ready count under it.
constexpr ReferencePoint streakCentre = {1024, 640};
constexpr float streakLetters = 64.0f;
constexpr float streakWordLetters = 26.0f;
constexpr ReferencePoint readyCentre = {1024, 742};
constexpr float readyLetters = 34.0f;
// The count after a pause stands where the streak does, larger.
constexpr float countInLetters = 150.0f;
// The streak shows from this many catches in time in a row, the ready count
// from this many ready routes (before the final stage).
constexpr int streakShownFrom = 2;
constexpr int readyShownFrom = 2;

// A gauge's level stands one segment in from its first segment; the letters'
// height, and the ring round the segment the final stage asks for (its radius
// over the distance between two segments).
constexpr float gaugeNumberLetters = 30.0f;
constexpr float finalStageRingRadius = 0.5f;
