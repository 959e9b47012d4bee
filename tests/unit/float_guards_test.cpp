// The menus turn profile values into texts and bar widths: every float must
// give a defined, sane result, not only the values a game saves.
#include "ui/float_to_int.h"
#include "ui/text_formats.h"
#include "ui/world_records.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <cstring>
#include <limits>

namespace {

const float notANumber = std::numeric_limits<float>::quiet_NaN();
const float infinity = std::numeric_limits<float>::infinity();
const float twoTo31 = 2147483648.0f;
const int intMax = std::numeric_limits<int>::max();
const int intMin = std::numeric_limits<int>::min();

// Digits, a point, one digit, "s".
bool saneTime(const std::string& text)
{
    const std::size_t point = text.find('.');
    if (point == 0 || point == std::string::npos || text.size() != point + 3 || text.back() != 's') return false;
    for (std::size_t i = 0; i < point; ++i)
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) return false;
    return std::isdigit(static_cast<unsigned char>(text[point + 1])) != 0;
}

} // namespace

TEST(FloatToInt, TruncatesEveryFloatIntoIntsRange)
{
    struct Case { float value; int whole; };
    const Case cases[] = {
        {notANumber, 0}, {infinity, intMax}, {-infinity, intMin}, {-1.0f, -1}, {-1.9f, -1}, {0.0f, 0}, {83.9f, 83},
        {1e30f, intMax}, {twoTo31, intMax}, {2147483520.0f, 2147483520}, {-twoTo31, intMin},
        {-2147483904.0f, intMin}, {-1e30f, intMin},
    };
    for (const Case& c : cases) EXPECT_EQ(truncateToInt(c.value), c.whole) << c.value;
}

TEST(FloatToInt, TimeTextIsSaneForEveryFloat)
{
    struct Case { float seconds; const char* text; };
    const Case cases[] = {
        {notANumber, "0.0s"}, {-notANumber, "0.0s"}, {infinity, "2147483520.0s"}, {-infinity, "0.0s"}, {-1.0f, "0.0s"}, {-0.05f, "0.0s"},
        {1e30f, "2147483520.0s"}, {twoTo31, "2147483520.0s"}, {1e7f, "10000000.0s"}, {83.4f, "83.4s"},
        {59.99f, "59.9s"},
    };
    for (const Case& c : cases) EXPECT_EQ(timeText(c.seconds), c.text) << c.seconds;

    // A sweep over the whole float space, NaNs and infinities included.
    for (std::uint64_t bits = 0; bits <= 0xffffffffu; bits += 0x10001u) {
        const std::uint32_t pattern = static_cast<std::uint32_t>(bits);
        float seconds = 0.0f;
        std::memcpy(&seconds, &pattern, sizeof seconds);
        const std::string text = timeText(seconds);
        ASSERT_TRUE(saneTime(text)) << std::hex << pattern << " gives " << text;
    }
}

TEST(FloatToInt, WorldListsAndDotsBarForAnyFloat)
{
    EXPECT_EQ(worldTimeListText(notANumber, 50.0f), "locked");
    EXPECT_EQ(worldTimeListText(0.99f, 50.0f), "locked");
    EXPECT_EQ(worldTimeListText(1.0f, 50.0f), "50.0s");
    // Completed but never explored (or a time that is no time) says so, quietly.
    for (const float none : {0.0f, notANumber, -1.0f}) {
        EXPECT_EQ(worldTimeListText(1.0f, none), "not yet");
        EXPECT_TRUE(worldTimeIsQuiet(1.0f, none));
    }
    EXPECT_TRUE(worldTimeIsQuiet(notANumber, 50.0f));
    EXPECT_FALSE(worldTimeIsQuiet(1.0f, 50.0f));
    EXPECT_EQ(worldScoreListText(0.0f), "not yet");
    EXPECT_EQ(worldScoreListText(1520.0f), "1520");

    // A first run: no record in any world; any record, even a damaged one, is a world played.
    const std::vector<float> none(4, 0.0f);
    std::vector<float> one = none;
    EXPECT_TRUE(noWorldPlayedYet(none, none, none));
    for (const float record : {0.3f, 12.0f, notANumber}) {
        one[2] = record;
        EXPECT_FALSE(noWorldPlayedYet(one, none, none)) << record;
        EXPECT_FALSE(noWorldPlayedYet(none, one, none)) << record;
        EXPECT_FALSE(noWorldPlayedYet(none, none, one)) << record;
    }

    struct Case { unsigned width; float progress; int columns; };
    const Case cases[] = {
        {201, notANumber, 1}, {201, -infinity, 1}, {201, -1.0f, 1}, {201, 0.5f, 101}, {201, 1.0f, 201},
        {201, 2.0f, 201}, {201, 1e30f, 201}, {201, infinity, 201}, {0xffffffffu, 1.0f, intMax},
    };
    for (const Case& c : cases) EXPECT_EQ(dotsColumns(c.width, c.progress), c.columns) << c.width << " " << c.progress;
}
