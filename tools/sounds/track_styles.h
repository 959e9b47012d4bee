#pragma once
// The musical make-up of each track: key, harmony, grooves and voices. The four
// routes play one piece: route 0 drums, route 1 bass, route 2 chords, route 3
// the melody. Patterns are one bar of sixteenth steps: 'x' a hit, 'o' a soft
// hit, '.' nothing, '-' (bass) the note goes on.
#include <array>
#include <cstdint>
#include <vector>

struct DrumLine {
    char instrument; // k kick, s snare, c clap, h closed hat, o open hat, z shaker, w wood block
    const char* pattern;
    float threshold; // how full the part must be before this line plays (0..6)
    float gain;
};

enum class MelodyVoice { Lead, GlassBell, Keys, Flute };

struct TrackStyle {
    int beatsPerBar;
    int bars;
    int chordRoot;  // MIDI note of the key's tonic in the chord register
    int bassRoot;   // the tonic in the bass register
    int melodyRoot; // the tonic in the melody register
    std::array<int, 7> scale;       // semitones of the seven degrees
    std::vector<int> chordDegrees;  // one chord per bar, as the scale degree of its root
    std::vector<DrumLine> drums;
    const char* bassRhythm;  // the bass line's own notes
    const char* bassAccents; // 'o' octave and 'f' fifth notes over it
    const char* stabRhythm;  // rhythmic chords
    MelodyVoice melodyVoice;
    std::uint32_t seed;

    int stepsPerBar() const { return beatsPerBar * 4; }
    int stepsPerMeasure() const { return stepsPerBar() * bars; }
};

const TrackStyle& trackStyle(int track);
// Length of one sixteenth step: the measure divided evenly, so the grid fits
// the exact measure length.
double stepSeconds(int track);
// MIDI note of a scale degree (any integer, 7 = one octave up) over a tonic.
int degreeNote(const TrackStyle& style, int tonic, int degree);
