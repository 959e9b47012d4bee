#pragma once
// SFML's one shared error stream, sf::err(), as the game installs it.
//
// Without a sound device SFML reports every sound call it makes (about six
// lines each, hundreds at start-up and dozens a second in a level) and tries
// to open the device again each time the last sound went away. The filter says
// once that the game plays silently and drops those reports. With a device it
// still drops a report it has already passed on, so a failing call in a loop
// cannot flood the terminal either.
//
// Sounds load on a second thread while a level runs, so the stream may be
// written from two threads at once: each thread's text is held until that
// thread ends its message (a flush, as std::endl does) and messages go out
// whole, one at a time.
#include <map>
#include <mutex>
#include <set>
#include <streambuf>
#include <string>
#include <thread>

class SfmlErrorFilter : public std::streambuf {
public:
    explicit SfmlErrorFilter(std::streambuf* target);

    // What the game says instead of SFML's failure to open a sound device.
    static const char* const noDeviceNotice;

protected:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char* text, std::streamsize count) override;
    int sync() override;

private:
    void pass(const std::string& message);

    std::streambuf* target;
    std::mutex mutex;
    std::map<std::thread::id, std::string> pending;
    std::set<std::string> reported; // sound call reports already passed on
    bool noDevice = false;
};

// Puts the filter in front of SFML's error stream; only the first call does.
// Never removed: SFML may still report while the program's statics go away.
void installSfmlErrorFilter();
