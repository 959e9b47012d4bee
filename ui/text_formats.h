#pragma once
// How the HUD, the result line and the world lists write their numbers.
#include <string>

// Whole seconds, a point, the tenths truncated (never rounded up), then "s": 59.99 -> "59.9s".
// NaN and negative times show as "0.0s"; any float gives digits, a point, one digit and "s".
std::string timeText(float seconds);
// Plain decimal.
std::string integerText(int value);
// The stream's default float format: 1520 -> "1520", 87.5 -> "87.5", 1000000 -> "1e+06".
std::string bestScoreText(float score);
