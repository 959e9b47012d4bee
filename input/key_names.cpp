/*
 * Holds the key-name table and its reverse lookup. Because a name's index is its key code,
 * keyCodeOfName scans the table in order and returns the first exact match.
 */
#include "input/key_names.h"

#include <cstring>

// The order must stay in step with sf::Keyboard::Key: inserting or removing a name shifts the code
// of every name after it.
const std::array<const char*, keyNameCount> keyNames = {
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
    "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z",
    "Num0", "Num1", "Num2", "Num3", "Num4", "Num5", "Num6", "Num7", "Num8", "Num9",
    "Escape",
    "LControl", "LShift", "LAlt", "LSystem", "RControl", "RShift", "RAlt", "RSystem", "Menu",
    "LBracket", "RBracket", "SemiColon", "Comma", "Period", "Quote", "Slash", "BackSlash",
    "Tilde", "Equal", "Dash", "Space", "Return", "BackSpace", "Tab",
    "PageUp", "PageDown", "End", "Home", "Insert", "Delete",
    "Add", "Subtract", "Multiply", "Divide",
    "Left", "Right", "Up", "Down",
    "Numpad0", "Numpad1", "Numpad2", "Numpad3", "Numpad4",
    "Numpad5", "Numpad6", "Numpad7", "Numpad8", "Numpad9",
    "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12", "F13", "F14", "F15",
    "Pause",
};

int keyCodeOfName(const char* name)
{
    for (int code = 0; code < keyNameCount; ++code)
        if (std::strcmp(keyNames[code], name) == 0) return code;
    return -1;
}
