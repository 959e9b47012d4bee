/*
 * Escapes a value byte by byte into a one-line form. It stops once the escaped text reaches the
 * limit, then names how many input bytes it never looked at.
 */
#include "app/shown_value.h"

#include <cstdio>

std::string shownValue(const std::string& text, std::size_t longest)
{
    std::string shown;
    std::size_t used = 0;
    // The limit is checked before each byte, so the last escape can pass it: with longest 3,
    // "ab\n" gives "ab\\n", four characters.
    for (; used < text.size() && shown.size() < longest; ++used) {
        const unsigned char c = static_cast<unsigned char>(text[used]);
        if (c == '\n') {
            shown += "\\n";
        } else if (c == '\t') {
            shown += "\\t";
        } else if (c == '\\') {
            shown += "\\\\";
        } else if (c < 0x20 || c == 0x7f) {
            char code[5];
            std::snprintf(code, sizeof code, "\\x%02x", c);
            shown += code;
        } else {
            shown += static_cast<char>(c);
        }
    }
    // `used` counts bytes of the input, not escaped characters, so the tail count is in bytes of
    // the original text.
    if (used < text.size()) shown += "... (" + std::to_string(text.size() - used) + " more bytes)";
    return shown;
}
