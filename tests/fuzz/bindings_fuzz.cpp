// Any bytes as "bindings.txt": every route gets a key the game can poll, each
// log note is one printable line, and reading the file through its descriptor
// gives what reading the same bytes from memory gives.
#include "input/bindings.h"
#include "input/key_names.h"
#include "input/regular_file.h"

#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <sys/mman.h>
#include <unistd.h>

namespace {

struct Read {
    std::map<std::string, Binding> bindings;
    std::vector<std::string> notes;
};

bool sameBindings(const Read& a, const Read& b)
{
    if (a.bindings.size() != b.bindings.size() || a.notes != b.notes) return false;
    for (const auto& [name, binding] : a.bindings) {
        const auto other = b.bindings.find(name);
        if (other == b.bindings.end() || other->second.keyCode != binding.keyCode ||
            other->second.joystickButton != binding.joystickButton)
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // A joystick word prints its button number: not into the fuzzer's output.
    std::cout.setstate(std::ios::badbit);
    const std::string text(reinterpret_cast<const char*>(data), size);

    Read fromMemory;
    std::istringstream words(text);
    readBindingWords(words, fromMemory.bindings, fromMemory.notes);
    if (fromMemory.bindings.size() != 4) std::abort();
    for (const auto& [name, binding] : fromMemory.bindings)
        if (binding.keyCode < 0 || binding.keyCode >= keyNameCount) std::abort();
    for (const std::string& note : fromMemory.notes)
        for (char c : note)
            if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) std::abort();

    const int fd = memfd_create("bindings", MFD_CLOEXEC);
    if (fd < 0) return 0;
    if (write(fd, text.data(), text.size()) != static_cast<ssize_t>(text.size()) || lseek(fd, 0, SEEK_SET) != 0) {
        close(fd);
        return 0;
    }
    Read fromFile;
    FileDescriptorBuffer buffer(fd);
    std::istream file(&buffer);
    readBindingWords(file, fromFile.bindings, fromFile.notes);
    if (!sameBindings(fromMemory, fromFile)) std::abort();
    return 0;
}
