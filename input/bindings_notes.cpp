/*
 * Builds the log lines about bindings.txt from words and bindings already read. Every line starts
 * with the file name, player words go through quoted so control bytes show as '?', and key codes
 * go through keyName.
 */
#include "input/bindings_notes.h"

#include "base/world_tables.h"
#include "input/bindings.h"
#include "input/key_names.h"

namespace {

const char* const prefix = "bindings.txt: ";

// "A", "A and B", "A, B and C".
std::string nameList(const std::vector<std::string>& names)
{
    std::string list;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i > 0) list += i + 1 == names.size() ? " and " : ", ";
        list += names[i];
    }
    return list;
}

// The word as the log shows it: quoted, control bytes as '?', a long one cut short.
std::string quoted(const std::string& word)
{
    constexpr std::size_t longest = 32;
    std::string shown;
    for (std::size_t i = 0; i < word.size() && i < longest; ++i) {
        const unsigned char c = static_cast<unsigned char>(word[i]);
        // Only bytes below 0x20 and 0x7f are replaced; bytes from 0x80 up pass through unchanged.
        shown += c < 0x20 || c == 0x7f ? '?' : word[i];
    }
    if (word.size() > longest) shown += "...";
    return "\"" + shown + "\"";
}

std::string keyName(int keyCode)
{
    // A code outside the table, such as -1, prints as "code -1" and never indexes keyNames.
    return keyCode >= 0 && keyCode < keyNameCount ? keyNames[keyCode] : "code " + std::to_string(keyCode);
}

} // namespace

std::string unknownKeyWordNote(const UnknownKeyWord& unknown)
{
    std::string note = prefix + quoted(unknown.word) + " is not a key name; ";
    // A single route gets the singular form that names its default key; several routes share one
    // plural line that names no key.
    if (unknown.routes.size() == 1) {
        const size_t route = static_cast<size_t>(unknown.routes[0]);
        return note + routeNames[route] + " gets its default key " + keyName(defaultRouteKeys[route]);
    }
    std::vector<std::string> routes;
    for (int route : unknown.routes) routes.push_back(routeNames[route]);
    return note + nameList(routes) + " get their default keys";
}

std::string extraWordsNote(const std::string& firstExtraWord)
{
    return prefix + quoted(firstExtraWord) + " and the words after it are not read (only four pairs are)";
}

std::vector<std::string> sharedKeyNotes(const std::map<std::string, Binding>& bindings)
{
    std::vector<std::string> notes;
    std::vector<bool> told(routeCount, false);
    for (int route = 0; route < routeCount; ++route) {
        const auto first = bindings.find(routeNames[route]);
        // A route already listed in an earlier group, or absent from the map, starts no group of
        // its own, so each shared key gives exactly one line.
        if (told[route] || first == bindings.end()) continue;
        std::vector<std::string> sharing{routeNames[route]};
        for (int other = route + 1; other < routeCount; ++other) {
            const auto second = bindings.find(routeNames[other]);
            if (second == bindings.end() || second->second.keyCode != first->second.keyCode) continue;
            sharing.push_back(routeNames[other]);
            told[other] = true;
        }
        if (sharing.size() > 1)
            notes.push_back(prefix + nameList(sharing) + " share the key " + keyName(first->second.keyCode));
    }
    return notes;
}
