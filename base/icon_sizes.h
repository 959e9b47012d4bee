#pragma once
// The sizes the game's icon is drawn at, one picture each under graphs/Icon/
// (zentrel_<size>.png): desktops pick the one nearest what they show, and a
// small icon drawn small stays readable where a shrunk large one blurs. The
// install puts each in its hicolor folder; the window takes the largest.
#include <string>

constexpr int iconSizes[] = {16, 32, 48, 64, 128, 256};
constexpr int windowIconSize = 256;

inline std::string iconFileName(int size)
{
    return "zentrel_" + std::to_string(size) + ".png";
}
