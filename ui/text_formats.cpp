#include "ui/text_formats.h"
#include "ui/float_to_int.h"

#include <algorithm>
#include <sstream>

// The largest float below 2^31: its whole part still fits an int.
constexpr float longestShownTime = 2147483520.0f;

std::string timeText(float seconds)
{
    // Times are never negative; NaN and negatives show as 0, endless ones as the longest.
    const float shown = seconds > 0.0f ? std::min(seconds, longestShownTime) : 0.0f;
    const int whole = truncateToInt(shown);
    const float fraction = shown - static_cast<float>(whole);
    const int tenths = truncateToInt(fraction * 10.0f);
    std::ostringstream out;
    out << whole << "." << tenths << "s";
    return out.str();
}

std::string integerText(int value)
{
    std::ostringstream out;
    out << value;
    return out.str();
}

std::string bestScoreText(float score)
{
    std::ostringstream out;
    out << score;
    return out.str();
}
