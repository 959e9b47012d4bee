#pragma once
// The board pictures come in three variants, each a band of the reference
// canvas scaled to one size. The game picks the first variant whose
// aspect ratio bound the window's ratio exceeds; the generator cuts the boards
// to these bands (the last one reaches past the canvas's bottom, see boardFootRows).
#include <array>

// The squarest picture goes on below the reference canvas by this many rows of
// the world's ground (the two lower routes run on into it): a 5:4 window shows
// 1638.4 rows at its width, and has board under its whole height.
constexpr int boardFootRows = 104;

struct ResolutionVariantRow {
    const char* name;    // part of the picture's file name
    double minAspect;    // window width / height must exceed this (the last row takes any)
    int width, height;   // picture size
    int offset, band;    // reference rows the picture shows: offset .. offset + band
};

constexpr std::array<ResolutionVariantRow, 3> resolutionVariants = {{
    {"1600_900", 1.7767777777302802, 1600, 900, 171, 1152},
    {"1600_1000", 1.5989999999525026, 1600, 1000, 101, 1280},
    {"2048_1536", 0.0, 2048, 1536 + boardFootRows, 0, 1536 + boardFootRows},
}};

// The rows of the board every variant shows (16:9 shows 171 to 1323, the
// 16:10 variant 101 to 1381 and down to 1253 just below 16:9; 4:3 all of it).
constexpr float boardSafeTop = 175.0f;
constexpr float boardSafeBottom = 1250.0f;
