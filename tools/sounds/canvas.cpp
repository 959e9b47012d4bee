#include "tools/sounds/canvas.h"

#include <algorithm>
#include <cmath>

double noteFrequency(double midiNote) { return 440.0 * std::pow(2.0, (midiNote - 69.0) / 12.0); }

void fadeEdges(SoundCanvas& canvas, double fadeInSeconds, double fadeOutSeconds)
{
    const long n = canvas.size();
    const long in = std::min(n, sampleAt(fadeInSeconds));
    for (long i = 0; i < in; ++i)
        canvas.samples[static_cast<std::size_t>(i)] *= static_cast<float>(i) / static_cast<float>(in);
    const long out = std::min(n, sampleAt(fadeOutSeconds));
    for (long i = 0; i < out; ++i)
        canvas.samples[static_cast<std::size_t>(n - 1 - i)] *= static_cast<float>(i) / static_cast<float>(out);
}

float peakOf(const std::vector<float>& samples)
{
    float peak = 0.0f;
    for (float s : samples)
        peak = std::max(peak, std::fabs(s));
    return peak;
}

void scale(std::vector<float>& samples, float gain)
{
    for (float& s : samples)
        s *= gain;
}

void normalise(std::vector<float>& samples, float peak)
{
    const float current = peakOf(samples);
    if (current > 0.0f)
        scale(samples, peak / current);
}

namespace {
constexpr int sineTableSize = 4096;
struct SineTable {
    float values[sineTableSize + 1];
    SineTable()
    {
        for (int i = 0; i <= sineTableSize; ++i)
            values[i] = static_cast<float>(std::sin(2.0 * pi * i / sineTableSize));
    }
};
const SineTable sineTable;
} // namespace

float sineOf(double cycles)
{
    const double position = (cycles - std::floor(cycles)) * sineTableSize;
    const int index = static_cast<int>(position);
    const float fraction = static_cast<float>(position - index);
    return sineTable.values[index] + fraction * (sineTable.values[index + 1] - sineTable.values[index]);
}
