#pragma once
// The names a player may write for a key in "bindings.txt". A name's position
// in the list is its sf::Keyboard::Key code (0 to 100).
#include <array>

constexpr int keyNameCount = 101;
extern const std::array<const char*, keyNameCount> keyNames;

// Code of a key name compared whole and case-sensitively; -1 when unknown.
int keyCodeOfName(const char* name);
