#pragma once
// The grab key of each route, by route name ("CUBES", "CITRUS", "DODEC",
// "PYRAM"). Filled once at start-up and only read afterwards; the game polls
// the key code alone.
#include <cstdint>
#include <map>
#include <ostream>
#include <string>

struct Binding {
    std::int32_t inputKind = 0;       // 0 keyboard key, 2 joystick button
    std::int32_t eventType = 5;       // sf::Event::KeyPressed, or 13 JoystickButtonPressed
    std::int32_t keyCode = -1;        // sf::Keyboard::Key; -1 unknown
    std::int32_t unused = 0;
    std::int32_t joystickButton = 0;
};

// The bindings of the whole program.
std::map<std::string, Binding>& keyBindings();

// A key name, or "JOY" and a button number (such a binding answers to F1).
Binding parseKeyWord(const std::string& word);
// Reads "bindings.txt" in the working directory; false (map untouched) when it cannot be opened.
bool loadBindings();
// E, P, L, D for CUBES, CITRUS, DODEC, PYRAM.
void setDefaultBindings();
// Default key code of a route name; -1 for any other name.
int defaultKeyCode(const std::string& routeName);
// The start-up step: "bindings.txt" if it can be read, the default keys otherwise,
// and one log line saying which.
void readKeyBindings(std::ostream& log);
