#pragma once
// The log lines that tell a player what "bindings.txt" did not make clear. They
// only explain: the bindings stay as the file's rules make them.
#include "input/bindings.h"

#include <string>
#include <vector>

// A key word of the file that is no key name, and the routes (indexes) that
// read it: more than one when a short file repeats its last word.
struct UnknownKeyWord {
    std::string word;
    std::vector<int> routes;
};

// bindings.txt: "numpad3" is not a key name; DODEC gets its default key L
std::string unknownKeyWordNote(const UnknownKeyWord& unknown);
// bindings.txt: "X" and the words after it are not read (only four pairs are)
std::string extraWordsNote(const std::string& firstExtraWord);
// bindings.txt: CUBES and CITRUS share the key E   (one line per shared key)
std::vector<std::string> sharedKeyNotes(const std::map<std::string, Binding>& bindings);
