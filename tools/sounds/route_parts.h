#pragma once
// One measure of one route's part, at a given fullness. Layer 0 is the sparse
// part; each next layer plays everything the one before played and more, with
// brighter voices. Route 0 drums, 1 bass, 2 chords, 3 melody.
#include "tools/sounds/canvas.h"

struct PartRequest {
    int track = 0;
    int route = 0;
    int layer = 0;     // 0 .. layers - 1
    int layers = 1;    // the route's number of proper layers
    int variation = 0; // 0 plain; 1 and 2 add fills and vary the melody
    // A sound may hold a phrase of several measures: this one is measure
    // `measureInPhrase` of `phraseMeasures`. The phrase opens and closes only once.
    int measureInPhrase = 0;
    int phraseMeasures = 1;
    double at = 0.0;   // start of the measure in the canvas, seconds
    double end = 1e9;  // nothing rings past this time
    float gain = 1.0f;
};

void renderPart(SoundCanvas& canvas, const PartRequest& request);
