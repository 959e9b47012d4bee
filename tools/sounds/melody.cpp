#include "tools/sounds/melody.h"

#include "tools/sounds/noise_source.h"
#include "tools/sounds/track_styles.h"

#include <algorithm>
#include <cstdlib>

namespace {

// The chord tone of the bar nearest to `from` (a random one of the two nearest).
int nearestChordTone(int chordDegree, int from, NoiseSource& random)
{
    std::vector<int> tones;
    for (int octave = -1; octave <= 2; ++octave)
        for (int offset : {0, 2, 4}) {
            const int degree = chordDegree % 7 + offset + 7 * octave;
            if (degree >= -1 && degree <= 10)
                tones.push_back(degree);
        }
    std::sort(tones.begin(), tones.end(), [from](int a, int b) { return std::abs(a - from) < std::abs(b - from) || (std::abs(a - from) == std::abs(b - from) && a < b); });
    return tones[static_cast<std::size_t>(random.below(2))];
}

} // namespace

std::vector<MelodyNote> composeMelody(int track, int variation)
{
    const TrackStyle& style = trackStyle(track);
    NoiseSource shape(style.seed);
    NoiseSource detail(style.seed * 31u + static_cast<std::uint32_t>(variation) * 977u);
    const int stepsPerBar = style.stepsPerBar();
    std::vector<MelodyNote> notes;

    // The skeleton: a chord tone on every bar line, moving by small leaps.
    std::vector<int> skeleton;
    int previous = 4;
    for (int bar = 0; bar < style.bars; ++bar) {
        previous = nearestChordTone(style.chordDegrees[static_cast<std::size_t>(bar)], previous + shape.below(5) - 2, shape);
        skeleton.push_back(previous);
    }

    for (int bar = 0; bar < style.bars; ++bar) {
        const int first = skeleton[static_cast<std::size_t>(bar)];
        const int target = skeleton[static_cast<std::size_t>((bar + 1) % style.bars)];
        int degree = first;
        notes.push_back({bar * stepsPerBar, first, 0});
        for (int beat = 1; beat < style.beatsPerBar; ++beat) {
            // on the beats: walk towards the next bar's note, with a few rests
            const int remaining = style.beatsPerBar - beat;
            const int toward = (target - degree) / (remaining + 1);
            degree = std::clamp(degree + toward + shape.below(3) - 1, -1, 10);
            if (shape.below(5) != 0)
                notes.push_back({bar * stepsPerBar + beat * 4, degree, 1});
        }
        // off-beat eighths and sixteenth ornaments vary with the variation
        for (int beat = 0; beat < style.beatsPerBar; ++beat) {
            const int step = bar * stepsPerBar + beat * 4 + 2;
            if (detail.below(100) < 55)
                notes.push_back({step, std::clamp(first + detail.below(5) - 2, -1, 10), 2});
            if (detail.below(100) < 25)
                notes.push_back({step + 1, std::clamp(first + detail.below(3) - 1 + 2, -1, 11), 3});
        }
    }
    std::sort(notes.begin(), notes.end(), [](const MelodyNote& a, const MelodyNote& b) { return a.step < b.step; });
    return notes;
}
