/*
 * Holds the four tracks' styles in one static table built on first use, and turns them into timing
 * and pitch. trackStyle indexes that table by track number. stepSeconds splits the track's measure
 * length evenly over its sixteenth steps. degreeNote maps any scale degree onto a MIDI note over a
 * tonic.
 */
#include "tools/sounds/track_styles.h"

#include "base/world_tables.h"

namespace {

constexpr std::array<int, 7> minorScale = {0, 2, 3, 5, 7, 8, 10};
constexpr std::array<int, 7> majorScale = {0, 2, 4, 5, 7, 9, 11};
constexpr std::array<int, 7> dorianScale = {0, 2, 3, 5, 7, 9, 10};

// Builds the four styles in track order; each brace list follows TrackStyle's member order. Every
// pattern string is stepsPerBar characters long: 16 for four beats, 12 for the waltz's three. Each
// chord list has one degree per bar, and the drum thresholds rise down each list.
std::array<TrackStyle, 4> buildStyles()
{
    // Track 0: bright electro in A minor, four bars of four.
    TrackStyle electro{4, 4, 57, 45, 69, minorScale, {0, 5, 2, 6},
        {
            {'k', "x...x...x...x...", 0.0f, 1.0f},
            {'h', "..x...x...x...x.", 1.0f, 0.35f},
            {'c', "....x.......x...", 2.0f, 0.6f},
            {'h', ".o.o.o.o.o.o.o.o", 3.0f, 0.22f},
            {'k', "..........o....o", 4.0f, 0.8f},
            {'o', "......x.......x.", 5.0f, 0.22f},
            {'z', "o.xo.ox.o.xo.oxo", 5.5f, 0.2f},
        },
        "..x-..x-..x-..x-", "o.......o.....f.", "x..x..x...x..x..", MelodyVoice::Lead, 101};

    // Track 1: broken beat in E minor, eight bars of four.
    TrackStyle breaks{4, 8, 52, 40, 76, minorScale, {0, 5, 2, 6, 0, 5, 3, 6},
        {
            {'k', "x.........x.....", 0.0f, 1.0f},
            {'s', "....x.......x...", 1.0f, 0.7f},
            {'h', "x.x.x.x.x.x.x.x.", 2.0f, 0.25f},
            {'k', "..x..........o..", 3.0f, 0.8f},
            {'s', ".......o.o....o.", 4.0f, 0.3f},
            {'o', "......x.......x.", 5.0f, 0.25f},
            {'z', "oxoxoxoxoxoxoxox", 5.5f, 0.14f},
        },
        "x-----.x-----...", "..o.......f...o.", "x.....x.....x...", MelodyVoice::GlassBell, 202};

    // Track 2: house in D dorian, eight bars of four.
    TrackStyle house{4, 8, 62, 38, 74, dorianScale, {0, 3, 0, 3, 2, 6, 0, 4},
        {
            {'k', "x...x...x...x...", 0.0f, 1.0f},
            {'o', "..x...x...x...x.", 1.0f, 0.3f},
            {'c', "....x.......x...", 2.0f, 0.6f},
            {'z', "oxoxoxoxoxoxoxox", 3.0f, 0.16f},
            {'w', "...x..x....x..x.", 4.0f, 0.22f},
            {'k', "..............o.", 5.0f, 0.7f},
            {'h', "x.x.x.x.x.x.x.x.", 5.5f, 0.15f},
        },
        "..x-..x-..x-.xx.", "o.....o.......f.", "..x..x....x..x..", MelodyVoice::Keys, 303};

    // Track 3: a slow waltz in F major, twenty bars of three.
    TrackStyle waltz{3, 20, 53, 41, 65, majorScale,
        {0, 0, 4, 4, 5, 5, 3, 3, 0, 0, 4, 4, 5, 5, 3, 4, 1, 4, 0, 0},
        {
            {'k', "x...........", 0.0f, 0.85f},
            {'h', "....x...x...", 1.0f, 0.25f},
            {'z', "..o...o...o.", 2.0f, 0.18f},
            {'c', "........x...", 3.0f, 0.3f},
            {'h', ".o.o.o.o.o.o", 4.0f, 0.12f},
            {'k', "......o.....", 5.0f, 0.5f},
            {'o', "..........x.", 5.5f, 0.18f},
        },
        "x-------....", "....o...f...", "....x...x...", MelodyVoice::Flute, 404};

    // The array's order is the track number that trackStyle indexes by.
    return {electro, breaks, house, waltz};
}

} // namespace

const TrackStyle& trackStyle(int track)
{
    // Built once on the first call; every later call returns a reference into this same static
    // array, valid for the rest of the program.
    static const std::array<TrackStyle, 4> styles = buildStyles();
    // There is no range check, so track must be 0..3.
    return styles[static_cast<std::size_t>(track)];
}

double stepSeconds(int track)
{
    // Dividing the measure by its step count puts every step exactly on the measure's grid. Track
    // 0 has 4 beats x 4 steps x 4 bars = 64 steps, so step k starts at k/64 of the measure. The
    // waltz has 3 x 4 x 20 = 240 steps.
    return static_cast<double>(trackMeasureLength[static_cast<std::size_t>(track)]) / trackStyle(track).stepsPerMeasure();
}

int degreeNote(const TrackStyle& style, int tonic, int degree)
{
    // Floor division by 7 for negative degrees too, where plain C++ division would round toward
    // zero. Degree -1 gives -((1 + 6) / 7) = -1, degree -7 gives -1, and degree -8 gives -((8 + 6)
    // / 7) = -2.
    const int octave = degree >= 0 ? degree / 7 : -((-degree + 6) / 7);
    // Always 0..6 after the floor. Degree -1 becomes octave -1 with index 6, so the step below the
    // tonic is the seventh degree an octave down.
    const int inOctave = degree - octave * 7;
    // Example in A minor over tonic 57: degree 9 is octave 1 and index 2, so 57 + 12 + 3 = 72.
    return tonic + 12 * octave + style.scale[static_cast<std::size_t>(inOctave)];
}
