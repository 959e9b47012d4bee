// SFML's error stream with the game's filter: one line for a missing sound
// device instead of hundreds, no endless repeats, and whole messages from
// two threads.
#include "audio/audio_diagnostics.h"
#include "audio/sfml_error_filter.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <sstream>
#include <thread>

namespace {

// What SFML writes after a failed sound call, std::endl excluded.
std::string soundCallReport(int line, const char* expression)
{
    // SFML's multi-line report without its closing std::endl; the tests add that themselves, so
    // the filter sees one more newline after the last line.
    return "An internal OpenAL call failed in SoundSource.cpp(" + std::to_string(line) + ").\nExpression:\n   " +
           expression + "\nError description:\n   AL_INVALID_OPERATION\n"
           "   The specified operation is not allowed in the current state.\n";
}

// The order of the members matters: target is built before the filter that writes into it, and the
// filter before the stream that writes through it.
struct Filtered {
    std::stringbuf target;
    SfmlErrorFilter filter{&target};
    std::ostream err{&filter};
};

} // namespace

// The vsync line is passed through, three "Failed to open the audio device" lines become a single
// noDeviceNotice, all 300 sound-call reports are dropped, and a later image error still gets
// through.
TEST(SfmlErrorFilter, NoDeviceIsSaidOnceAndItsReportsAreDropped)
{
    Filtered f;
    f.err << "Setting vertical sync not supported" << std::endl;
    // SFML tries the device again whenever the last sound has gone.
    for (int attempt = 0; attempt < 3; ++attempt) {
        f.err << "Failed to open the audio device" << std::endl;
        for (int call = 0; call < 50; ++call) {
            f.err << soundCallReport(37, "alGenSources(1, &m_source)") << std::endl;
            // The line number cycles through 60, 61 and 62, so these reports differ in text and
            // are still dropped while there is no device.
            f.err << soundCallReport(60 + call % 3, "alSourcef(m_source, AL_GAIN, volume * 0.01f)") << std::endl;
        }
    }
    f.err << "Failed to load image \"a.png\". Reason: Unable to open file" << std::endl;
    EXPECT_EQ(f.target.str(), std::string("Setting vertical sync not supported\n") + SfmlErrorFilter::noDeviceNotice +
                                  "Failed to load image \"a.png\". Reason: Unable to open file\n");
}

// Twenty copies of each sound-call report come out as one each, the sound-file failure comes out
// both times, and a failed audio context is turned into the same notice as a missing device.
TEST(SfmlErrorFilter, WithADeviceEachReportGoesOutOnceAndOtherMessagesAlways)
{
    Filtered f;
    const std::string first = soundCallReport(37, "alGenSources(1, &m_source)");
    const std::string second = soundCallReport(75, "alSourcef(m_source, AL_GAIN, volume * 0.01f)");
    for (int i = 0; i < 20; ++i) f.err << first << std::endl << second << std::endl;
    f.err << "Failed to open sound file \"x.ogg\" (couldn't open stream)" << std::endl;
    f.err << "Failed to open sound file \"x.ogg\" (couldn't open stream)" << std::endl;
    f.err << "Failed to create the audio context" << std::endl;
    EXPECT_EQ(f.target.str(), first + "\n" + second + "\n" +
                                  "Failed to open sound file \"x.ogg\" (couldn't open stream)\n"
                                  "Failed to open sound file \"x.ogg\" (couldn't open stream)\n" +
                                  SfmlErrorFilter::noDeviceNotice);
}

TEST(SfmlErrorFilter, TwoThreadsNeverMixTheirMessages)
{
    Filtered f;
    constexpr int messages = 2000;
    // Each thread its own stream over the one buffer: the buffer is what the threads share.
    auto write = [&f](char who) {
        // A stream per thread over the shared filter: any mixing the test catches happens inside
        // the filter.
        std::ostream err(&f.filter);
        // One message is several separate insertions ended by std::endl, so a filter that only
        // locks each write would let the other thread cut in.
        for (int i = 0; i < messages; ++i) err << who << ' ' << i << ": one" << " two" << " three" << std::endl;
    };
    std::thread loader(write, 'L');
    // The main thread writes 'M' lines while the loader writes 'L' lines.
    write('M');
    loader.join();

    std::istringstream lines(f.target.str());
    std::string line;
    int count = 0;
    const std::string end = ": one two three";
    while (std::getline(lines, line)) {
        ++count;
        // Every line must start with L or M and end with the whole tail; a line holding parts of
        // two messages would fail one of these.
        ASSERT_TRUE(line.size() > end.size() && (line[0] == 'L' || line[0] == 'M') &&
                    line.compare(line.size() - end.size(), end.size(), end) == 0)
            << "mixed: " << line;
    }
    // 4000 lines: no message was lost or run together with another.
    EXPECT_EQ(count, 2 * messages);
}

TEST(SfmlErrorFilter, OpenAlStaysQuietUnlessThePlayerAskedForItsLog)
{
    // A nullptr entry means the variable is unset; "3" stands for a level the player chose.
    for (const char* asked : {static_cast<const char*>(nullptr), "3"}) {
        if (asked) setenv("ALSOFT_LOGLEVEL", asked, 1);
        else unsetenv("ALSOFT_LOGLEVEL");
        // Expected: an unset level becomes "0", and a level that is already set is kept.
        prepareAudioDiagnostics();
        const char* level = std::getenv("ALSOFT_LOGLEVEL");
        ASSERT_NE(level, nullptr);
        EXPECT_STREQ(level, asked ? asked : "0");
    }
    // The variable is removed so no later test inherits it.
    unsetenv("ALSOFT_LOGLEVEL");
}
