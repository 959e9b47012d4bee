#include "input/bindings.h"

#include "base/world_tables.h"
#include "input/bindings_notes.h"
#include "input/key_names.h"
#include "input/regular_file.h"

#include <cstdlib>
#include <iostream>

namespace {

constexpr int keyPressedEvent = 5;
constexpr int joystickButtonEvent = 13;
constexpr int joystickKind = 2;
constexpr int joystickStandInKey = 85; // F1: the game polls key codes only

} // namespace

std::map<std::string, Binding>& keyBindings()
{
    static std::map<std::string, Binding> bindings;
    return bindings;
}

std::array<std::int32_t, routeNames.size()> routeKeyCodes()
{
    std::array<std::int32_t, routeNames.size()> codes{};
    const std::map<std::string, Binding>& bindings = keyBindings();
    for (std::size_t route = 0; route < routeNames.size(); ++route) {
        const auto found = bindings.find(routeNames[route]);
        codes[route] = found == bindings.end() ? Binding{}.keyCode : found->second.keyCode;
    }
    return codes;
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

void readBindingWords(std::istream& words, std::map<std::string, Binding>& bindings,
                      std::vector<std::string>& notes)
{
    // One pair of words per route, in route order; the label is not looked at.
    // A read past the end leaves a buffer as it was, so a short file repeats its
    // last key word for the remaining routes.
    std::string label;
    std::string keyWord;
    int keyWordsRead = 0;
    int unknownAt = -1; // which key word the last unknown note is about
    std::vector<UnknownKeyWord> unknown;
    for (int route = 0; route < routeCount; ++route) {
        words >> label;
        if (words >> keyWord) ++keyWordsRead;
        Binding binding = parseKeyWord(keyWord);
        if (binding.keyCode == -1) {
            binding.keyCode = defaultRouteKeys[size_t(route)];
            // An empty word is no word of the file: nothing to point at.
            if (!keyWord.empty()) {
                if (unknownAt != keyWordsRead) unknown.push_back({keyWord, {}});
                unknown.back().routes.push_back(route);
                unknownAt = keyWordsRead;
            }
        }
        bindings[routeNames[route]] = binding;
    }
    for (const UnknownKeyWord& word : unknown) notes.push_back(unknownKeyWordNote(word));
    std::string extra;
    if (words >> extra) notes.push_back(extraWordsNote(extra));
    const std::vector<std::string> shared = sharedKeyNotes(bindings);
    notes.insert(notes.end(), shared.begin(), shared.end());
}

BindingsFile loadBindings(std::vector<std::string>* notes)
{
    int fd = -1;
    switch (openRegularFile("bindings.txt", fd)) {
    case RegularFileOpen::Missing: return BindingsFile::Missing;
    case RegularFileOpen::NotRegular: return BindingsFile::NotRegular;
    case RegularFileOpen::Opened: break;
    }
    FileDescriptorBuffer buffer(fd);
    std::istream file(&buffer);
    std::vector<std::string> ignored;
    readBindingWords(file, keyBindings(), notes ? *notes : ignored);
    return BindingsFile::Read;
}

void setDefaultBindings()
{
    for (int route = 0; route < routeCount; ++route) {
        Binding binding;
        binding.inputKind = 0;
        binding.eventType = keyPressedEvent;
        binding.keyCode = defaultRouteKeys[size_t(route)];
        keyBindings()[routeNames[route]] = binding;
    }
}

void readKeyBindings(std::ostream& log)
{
    std::vector<std::string> notes;
    switch (loadBindings(&notes)) {
    case BindingsFile::Read:
        log << "using bindings.txt keys" << std::endl;
        break;
    case BindingsFile::Missing:
        log << "bindings.txt not found, using default keys" << std::endl;
        setDefaultBindings();
        break;
    case BindingsFile::NotRegular:
        log << "bindings.txt is not a regular file, using default keys" << std::endl;
        setDefaultBindings();
        break;
    }
    for (const std::string& note : notes) log << note << std::endl;
}
