#pragma once
// The grab key of each route, by route name ("CUBES", "CITRUS", "DODEC",
// "PYRAM"). Filled once at start-up and only read afterwards; the game polls
// the key code alone.
#include "base/world_tables.h"

#include <array>
#include <cstdint>
#include <istream>
#include <map>
#include <ostream>
#include <string>
#include <vector>

struct Binding {
    std::int32_t inputKind = 0;       // 0 keyboard key, 2 joystick button
    std::int32_t eventType = 5;       // sf::Event::KeyPressed, or 13 JoystickButtonPressed
    std::int32_t keyCode = -1;        // sf::Keyboard::Key; -1 unknown
    std::int32_t unused = 0;
    std::int32_t joystickButton = 0;
};

// The bindings of the whole program.
std::map<std::string, Binding>& keyBindings();
// Each route's key code in route order, as the bindings stand (-1 for a route
// without one): read once per level, so no frame looks a key up by name.
std::array<std::int32_t, routeNames.size()> routeKeyCodes();

// A key name, or "JOY" and a button number (such a binding answers to F1).
Binding parseKeyWord(const std::string& word);
// Reads four pairs of words from `words` into `bindings`, route by route (see
// loadBindings). `notes` gets a log line for each key word that is no key name,
// for words past the fourth pair and for each key that routes share.
void readBindingWords(std::istream& words, std::map<std::string, Binding>& bindings,
                      std::vector<std::string>& notes);

enum class BindingsFile { Read, Missing, NotRegular };
// Reads "bindings.txt" in the working directory into the map, with readBindingWords.
// Only a regular file is read: when there is none, or the name is taken by a
// pipe, a device or a folder, the map is left untouched.
BindingsFile loadBindings(std::vector<std::string>* notes = nullptr);
// route index -> default key code (sf::Keyboard::Key): E, P, L, D
constexpr std::array<int, 4> defaultRouteKeys = {4, 15, 11, 3};
// E, P, L, D for CUBES, CITRUS, DODEC, PYRAM.
void setDefaultBindings();
// The start-up step: "bindings.txt" if it can be read, the default keys otherwise,
// one log line saying which, then the notes of readBindingWords.
void readKeyBindings(std::ostream& log);
