/*
 * Checks each profile value against the range a game can save, and zeroes any value outside it.
 * clearInvalidProfileValues runs one such check over each of the three tables and reports whether
 * every value passed.
 */
#include "profile/profile_values.h"

// Written so that NaN fails every test: each comparison with it is false.
static bool within(float value, float low, float high)
{
    return value >= low && value <= high;
}

bool validProgress(float value) { return within(value, 0.0f, 1.0f); }
bool validBestScore(float value) { return within(value, 0.0f, maxProfileScore); }
bool validBestTime(float value) { return within(value, 0.0f, maxProfileTime); }

// Goes over the whole table even after a failure, so every bad value is zeroed and not just the
// first.
static bool clearInvalid(std::vector<float>& table, bool (*valid)(float))
{
    bool allValid = true;
    for (float& value : table) {
        if (valid(value)) continue;
        value = 0.0f;
        allValid = false;
    }
    return allValid;
}

bool clearInvalidProfileValues(std::vector<float>& progress, std::vector<float>& bestScore,
                               std::vector<float>& bestTime)
{
    // Each table is cleared in its own statement before the results are combined, so a bad
    // progress value still lets the scores and times be cleared; an inline && would skip them.
    const bool progressValid = clearInvalid(progress, validProgress);
    const bool scoresValid = clearInvalid(bestScore, validBestScore);
    const bool timesValid = clearInvalid(bestTime, validBestTime);
    return progressValid && scoresValid && timesValid;
}
