#pragma once
// A mono float sample buffer that voices are mixed into. Sounds that run past
// the end are dropped, or, for a loop, continue at the start so the last
// sample flows into the first. Named apart from the pictures' Canvas: both
// are linked into the generator, and two classes of one name there would
// share one destructor.
#include <cstdint>
#include <vector>

constexpr int soundSampleRate = 44100;
constexpr double pi = 3.14159265358979323846;

struct SoundCanvas {
    std::vector<float> samples;
    bool wraps = false;

    SoundCanvas(std::size_t length, bool loop) : samples(length, 0.0f), wraps(loop) {}

    long size() const { return static_cast<long>(samples.size()); }
    void add(long index, float value)
    {
        if (index < 0)
            return;
        if (index >= size()) {
            if (!wraps)
                return;
            index %= size();
        }
        samples[static_cast<std::size_t>(index)] += value;
    }
};

inline long sampleAt(double seconds) { return static_cast<long>(seconds * soundSampleRate + 0.5); }

// Frequency of a MIDI note number (69 = A 440 Hz).
double noteFrequency(double midiNote);

// Short linear fades at the very start and end, so a restart never clicks.
void fadeEdges(SoundCanvas& canvas, double fadeInSeconds, double fadeOutSeconds);
float peakOf(const std::vector<float>& samples);
void scale(std::vector<float>& samples, float gain);
double rmsOf(const std::vector<float>& samples);
// Scales the whole buffer so its RMS level is `rmsDb` dBFS, with a limiter that
// keeps every sample within `ceiling`: files are levelled by how loud they
// sound, not by their loudest sample. Returns the gain applied before the
// limiter.
float levelTo(std::vector<float>& samples, double rmsDb, double ceiling);
// The limiter alone: gain drops ahead of each peak above `ceiling` (over
// 2 ms) and recovers after it (over 80 ms), so nothing clips and nothing clicks.
void limit(std::vector<float>& samples, double ceiling);

// sin(2 pi cycles), from a table: the synthesis calls it for every sample.
float sineOf(double cycles);
