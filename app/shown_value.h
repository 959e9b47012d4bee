#pragma once
// A value that came from outside (an argument, a path), as the game's one-line
// messages show it: every message stays one line, and a huge argument does
// not flood the terminal.
#include <cstddef>
#include <string>

// The longest value a message echoes whole.
constexpr std::size_t longestShownValue = 200;

// Control characters escaped (a newline as "\n", a tab as "\t", others as
// "\xNN", a backslash doubled), and the escaped text cut after `longest`
// characters with "..." and how many bytes were left out.
std::string shownValue(const std::string& text, std::size_t longest = longestShownValue);
