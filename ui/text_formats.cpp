#include "ui/text_formats.h"
#include <sstream>

std::string timeText(float seconds)
{
    const int whole = static_cast<int>(seconds);
    const float fraction = seconds - static_cast<float>(whole);
    const int tenths = static_cast<int>(fraction * 10.0f);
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
