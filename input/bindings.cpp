#include "input/bindings.h"

#include "game/world_tables.h"
#include "input/key_names.h"

#include <cstdlib>
#include <fstream>
#include <iostream>

namespace {

constexpr int keyPressedEvent = 5;
constexpr int joystickButtonEvent = 13;
constexpr int joystickKind = 2;
constexpr int joystickStandInKey = 85; // F1: the game polls key codes only

// route index -> default key code: E, P, L, D
constexpr int defaultKeys[4] = {4, 15, 11, 3};

} // namespace

std::map<std::string, Binding>& keyBindings()
{
    static std::map<std::string, Binding> bindings;
    return bindings;
}

int defaultKeyCode(const std::string& routeName)
{
    for (int route = 0; route < routeCount; ++route)
        if (routeName == routeNames[route]) return defaultKeys[route];
    return -1;
}

Binding parseKeyWord(const std::string& word)
{
    Binding binding;
    binding.keyCode = keyCodeOfName(word.c_str());
    if (word.compare(0, 3, "JOY") == 0) {
        // Up to three digits after "JOY", read as atoi reads them.
        int button = std::atoi(word.substr(3, 3).c_str());
        std::cout << button << std::endl;
        binding.inputKind = joystickKind;
        binding.eventType = joystickButtonEvent;
        binding.keyCode = joystickStandInKey;
        binding.joystickButton = button;
    }
    return binding;
}

bool loadBindings()
{
    std::ifstream file("bindings.txt");
    if (!file) return false;
    // One pair of words per route, in route order; the label is not looked at.
    // A read past the end leaves a buffer as it was, so a short file repeats its
    // last key word for the remaining routes.
    std::string label;
    std::string keyWord;
    for (int route = 0; route < routeCount; ++route) {
        file >> label;
        file >> keyWord;
        Binding binding = parseKeyWord(keyWord);
        if (binding.keyCode == -1) binding.keyCode = defaultKeys[route];
        keyBindings()[routeNames[route]] = binding;
    }
    return true;
}

void setDefaultBindings()
{
    for (int route = 0; route < routeCount; ++route) {
        Binding binding;
        binding.inputKind = 0;
        binding.eventType = keyPressedEvent;
        binding.keyCode = defaultKeys[route];
        keyBindings()[routeNames[route]] = binding;
    }
}

void readKeyBindings(std::ostream& log)
{
    if (loadBindings()) {
        log << "using bindings.txt keys" << std::endl;
    } else {
        log << "bindings.txt not found, using default keys" << std::endl;
        setDefaultBindings();
    }
}
