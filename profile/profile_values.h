#pragma once
// What a profile value may be. The game only ever saves progress from 0 to 1
// and scores and times from 0 up; anything else in the file (NaN, infinities,
// negatives, absurd sizes) did not come from a game and is not trusted.
#include <vector>

// Far above any score a level can give (a few thousand), far below int's range.
constexpr float maxProfileScore = 1.0e9f;
// About 115 days: the explore clock stops growing long before (a float
// second count no longer advances by a frame's time past about 2^21 s).
constexpr float maxProfileTime = 1.0e7f;

bool validProgress(float value);
bool validBestScore(float value);
bool validBestTime(float value);

// Sets every value that is not valid for its table to 0. True when all were valid.
bool clearInvalidProfileValues(std::vector<float>& progress, std::vector<float>& bestScore,
                               std::vector<float>& bestTime);
