// Which profile values a game can have saved; everything else counts as 0.
#include "profile/profile_values.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

// Quiet NaN, with its sign flipped in the table, must be refused by all three checks, like either
// infinity.
const float notANumber = std::numeric_limits<float>::quiet_NaN();
const float infinity = std::numeric_limits<float>::infinity();

} // namespace

// Each row is a value and whether the progress, best-score and best-time checks accept it. Read
// together: progress takes -0 up to 1, so the float just above 1 fails; best score takes anything
// from -0 to 1e9 but refuses 2^31; best time stops lower, so 1e7 passes and 1.5e7 fails. Negative
// values, even -1e-30, fail everywhere.
TEST(ProfileValues, EachTableTakesOnlyWhatAGameCanSave)
{
    struct Case { float value; bool progress, score, time; };
    const Case cases[] = {
        {notANumber, false, false, false},
        {-notANumber, false, false, false},
        {infinity, false, false, false},
        {-infinity, false, false, false},
        {-1.0f, false, false, false},
        {-1e-30f, false, false, false},
        {-0.0f, true, true, true},
        {0.0f, true, true, true},
        {std::numeric_limits<float>::denorm_min(), true, true, true},
        {0.5f, true, true, true},
        {1.0f, true, true, true},
        {std::nextafter(1.0f, 2.0f), false, true, true},
        {83.4f, false, true, true},
        {1520.0f, false, true, true},
        {1e7f, false, true, true},
        {1.5e7f, false, true, false},
        {1e9f, false, true, false},
        {2147483648.0f, false, false, false},   // 2^31: past int's range
        {1e30f, false, false, false},
    };
    for (const Case& c : cases) {
        // Streaming the value names the row in a failure message, since the rows carry no label.
        EXPECT_EQ(validProgress(c.value), c.progress) << c.value;
        EXPECT_EQ(validBestScore(c.value), c.score) << c.value;
        EXPECT_EQ(validBestTime(c.value), c.time) << c.value;
    }
}

TEST(ProfileValues, ClearingZeroesTheInvalidValuesAndKeepsTheRest)
{
    std::vector<float> progress{notANumber, 0.5f, 1.0f, -1.0f};
    std::vector<float> bestScore{1520.0f, -infinity, 1e30f, 0.0f};
    std::vector<float> bestTime{83.4f, 2147483648.0f, 0.0f, infinity};
    // False here means that some entry had to be zeroed.
    EXPECT_FALSE(clearInvalidProfileValues(progress, bestScore, bestTime));
    // NaN and -1 become 0 while 0.5 and 1.0 stay, so a bad entry is replaced where it stands and
    // the length never changes.
    EXPECT_EQ(progress, (std::vector<float>{0.0f, 0.5f, 1.0f, 0.0f}));
    EXPECT_EQ(bestScore, (std::vector<float>{1520.0f, 0.0f, 0.0f, 0.0f}));
    // 2^31 and infinity are zeroed for best time; a stored 0 stays as it is.
    EXPECT_EQ(bestTime, (std::vector<float>{83.4f, 0.0f, 0.0f, 0.0f}));

    // A second pass finds nothing left to clear.
    EXPECT_TRUE(clearInvalidProfileValues(progress, bestScore, bestTime));
    // Nothing moved on the second pass: the values that survived the first are all valid.
    EXPECT_EQ(progress, (std::vector<float>{0.0f, 0.5f, 1.0f, 0.0f}));
}
