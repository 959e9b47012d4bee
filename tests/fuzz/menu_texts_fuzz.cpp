// What the menus and the results panel do with any floats, impossible ones
// included (the profile check keeps those out, but every conversion must hold
// on its own): the time format, the world lists, the dots bar and the record
// rules of a finished run.
#include "fuzz_checks.h"
#include "ui/text_formats.h"
#include "ui/world_records.h"

#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// Takes the next bytes of the input (zeros once it runs out).
class Bytes {
public:
    Bytes(const std::uint8_t* data, std::size_t size) : data(data), size(size) {}
    template <typename T> T next()
    {
        unsigned char raw[sizeof(T)] = {};
        for (std::size_t i = 0; i < sizeof(T) && at < size; ++i) raw[i] = data[at++];
        T value;
        std::memcpy(&value, raw, sizeof value);
        return value;
    }

private:
    const std::uint8_t* data;
    std::size_t size;
    std::size_t at = 0;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Bytes in(data, size);
    std::vector<float> progress(4), bestScore(4), bestTime(4);
    for (std::vector<float>* table : {&progress, &bestScore, &bestTime})
        for (float& value : *table) value = in.next<float>();

    for (int i = 0; i < 4; ++i) {
        if (!saneTime(timeText(bestTime[i]))) std::abort();
        const std::string time = worldTimeListText(progress[i], bestTime[i]);
        if (time != "locked" && time != "not yet" && !saneTime(time)) std::abort();
        if (worldScoreListText(bestScore[i]).empty()) std::abort();
        const unsigned width = in.next<std::uint16_t>();   // a texture's width
        const int columns = dotsColumns(width, progress[i]);
        if (columns < 0 || columns > static_cast<int>(width > 0 ? width : 1)) std::abort();
        (void)dotsColumns(in.next<unsigned>(), progress[i]);
    }

    // A finished run on those tables.
    const int track = in.next<std::uint8_t>() % 4;
    const int score = in.next<int>();
    const float runProgress = in.next<float>();
    const float runTime = in.next<float>();
    const bool explore = in.next<std::uint8_t>() % 2 == 1;
    const RunVerdict verdict = applyRunResult(progress, bestScore, bestTime, track, score, runProgress, runTime, explore);
    if (explore && !saneTime(verdict.resultLine.substr(verdict.resultLine.find(' ') + 1))) std::abort();
    if (verdict.resultLine.empty()) std::abort();
    return 0;
}
