#pragma once
// The melody of a track, composed once from its seed. Every note carries an
// importance: 0 the skeleton on the bar lines, 1 the notes on the beats, 2 the
// off-beat notes, 3 quick ornaments. Sparse layers play only the important ones.
#include <vector>

struct MelodyNote {
    int step;       // sixteenth step in the measure
    int degree;     // scale degree over the melody tonic
    int importance; // 0..3
};

// Variation 0 is the melody of the layers; other variations keep its skeleton
// and beats and vary the rest (the break music uses them).
std::vector<MelodyNote> composeMelody(int track, int variation);
