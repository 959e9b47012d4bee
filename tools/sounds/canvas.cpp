/*
 * Sample helpers used around SoundCanvas: note pitch, edge fades, peak and RMS measures, a
 * look-ahead limiter, RMS levelling built on that limiter, and a table-driven sine. levelTo calls
 * scale, limit and rmsOf in a loop, and limit calls peakOf, so the levelling depends on all four.
 * Times become sample counts through sampleAt at the fixed sample rate.
 */
#include "tools/sounds/canvas.h"

#include <algorithm>
#include <cmath>

// Twelve notes per doubling from A 440: note 81 gives 880 Hz and note 60 about 261.63 Hz.
double noteFrequency(double midiNote) { return 440.0 * std::pow(2.0, (midiNote - 69.0) / 12.0); }

void fadeEdges(SoundCanvas& canvas, double fadeInSeconds, double fadeOutSeconds)
{
    const long n = canvas.size();
    // Fade lengths are clamped to the buffer. A length of zero skips the loop, so there is no
    // division by zero.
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

double rmsOf(const std::vector<float>& samples)
{
    if (samples.empty())
        return 0.0;
    double sum = 0.0;
    for (float s : samples)
        sum += static_cast<double>(s) * s;
    return std::sqrt(sum / static_cast<double>(samples.size()));
}

void limit(std::vector<float>& samples, double ceiling)
{
    const std::size_t n = samples.size();
    if (n == 0 || peakOf(samples) <= ceiling)
        return;
    // The gain each sample needs, then two passes that only ever lower it: a
    // ramp down ahead of every peak (backwards) and a slow recovery after it.
    std::vector<float> gain(n);
    for (std::size_t i = 0; i < n; ++i) {
        const double level = std::fabs(samples[i]);
        // A sample of 1.5 under a ceiling of 0.9 needs a gain of 0.6.
        gain[i] = level > ceiling ? static_cast<float>(ceiling / level) : 1.0f;
    }
    // At 44100 Hz the attack is 88 samples and the release 3528, so the gain moves by 1/88 or
    // 1/3528 per sample.
    const float attackStep = 1.0f / static_cast<float>(sampleAt(0.002));
    const float releaseStep = 1.0f / static_cast<float>(sampleAt(0.08));
    // Starts at n - 2 and runs backwards, so each gain is at most one attack step above the next
    // and falls before a peak arrives.
    for (std::size_t i = n - 1; i-- > 0;)
        gain[i] = std::min(gain[i], gain[i + 1] + attackStep);
    for (std::size_t i = 1; i < n; ++i)
        gain[i] = std::min(gain[i], gain[i - 1] + releaseStep);
    for (std::size_t i = 0; i < n; ++i)
        samples[i] *= gain[i];
}

float levelTo(std::vector<float>& samples, double rmsDb, double ceiling)
{
    // Converts dBFS to linear amplitude: -20 dB is 0.1.
    const double target = std::pow(10.0, rmsDb / 20.0);
    const double before = rmsOf(samples);
    // Silent input is left untouched and reported with a gain of 1.
    if (before <= 0.0)
        return 1.0f;
    // The limiter takes a little off the loud parts: aim again at the
    // target from the untouched sound, a few times, until it lands on it.
    const std::vector<float> original = samples;
    double gain = target / before;
    for (int round = 0; round < 6; ++round) {
        samples = original;
        scale(samples, static_cast<float>(gain));
        limit(samples, ceiling);
        const double reached = rmsOf(samples);
        if (reached <= 0.0 || std::fabs(reached / target - 1.0) < 0.005)
            break;
        // If the target is 0.1 and the round reached 0.095, the gain grows by about 5.3% for the
        // next round.
        gain *= target / reached;
    }
    return static_cast<float>(gain);
}

namespace {
constexpr int sineTableSize = 4096;
struct SineTable {
    // One extra entry keeps index + 1 valid when index is 4095.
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
    // floor keeps the fraction in [0, 1) even for negative input: -0.25 cycles gives 0.75, which
    // is position 3072.
    const double position = (cycles - std::floor(cycles)) * sineTableSize;
    const int index = static_cast<int>(position);
    const float fraction = static_cast<float>(position - index);
    // Interpolates linearly between the two table entries that surround the position.
    return sineTable.values[index] + fraction * (sineTable.values[index + 1] - sineTable.values[index]);
}
