#include "audio/sfml_error_filter.h"

#include <SFML/System/Err.hpp>

namespace {

bool startsWith(const std::string& text, const char* start)
{
    return text.compare(0, std::char_traits<char>::length(start), start) == 0;
}

// SFML's words when the audio device or its context cannot be made.
bool saysNoDevice(const std::string& message)
{
    return message.find("Failed to open the audio device") != std::string::npos ||
           message.find("Failed to create the audio context") != std::string::npos;
}

// The report SFML writes after each sound call that failed.
bool isSoundCallReport(const std::string& message)
{
    return startsWith(message, "An internal OpenAL call failed in ");
}

// A message that never ends (no flush) still goes out once it is this long.
constexpr std::size_t longestHeldMessage = 64 * 1024;

} // namespace

const char* const SfmlErrorFilter::noDeviceNotice = "no sound device: the game plays silently\n";

SfmlErrorFilter::SfmlErrorFilter(std::streambuf* target_) : target(target_) {}

SfmlErrorFilter::int_type SfmlErrorFilter::overflow(int_type c)
{
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    const char one = traits_type::to_char_type(c);
    xsputn(&one, 1);
    return c;
}

std::streamsize SfmlErrorFilter::xsputn(const char* text, std::streamsize count)
{
    std::lock_guard<std::mutex> lock(mutex);
    std::string& held = pending[std::this_thread::get_id()];
    held.append(text, static_cast<std::size_t>(count));
    if (held.size() >= longestHeldMessage) {
        pass(held);
        held.clear();
    }
    return count;
}

int SfmlErrorFilter::sync()
{
    std::lock_guard<std::mutex> lock(mutex);
    const auto held = pending.find(std::this_thread::get_id());
    if (held != pending.end()) {
        pass(held->second);
        pending.erase(held);
    }
    return target->pubsync();
}

// Called with the mutex held.
void SfmlErrorFilter::pass(const std::string& message)
{
    if (message.empty()) return;
    if (saysNoDevice(message)) {
        const std::string notice = noDeviceNotice;
        if (!noDevice) target->sputn(notice.data(), static_cast<std::streamsize>(notice.size()));
        noDevice = true;
        return;
    }
    if (isSoundCallReport(message)) {
        // Without a device every sound call fails: that was said once already.
        if (noDevice || !reported.insert(message).second) return;
    }
    target->sputn(message.data(), static_cast<std::streamsize>(message.size()));
}

void installSfmlErrorFilter()
{
    static const bool installed = [] {
        sf::err().rdbuf(new SfmlErrorFilter(sf::err().rdbuf()));
        return true;
    }();
    (void)installed;
}
