#pragma once
// The files of a track's music: one phrase (one or two measures) per layer
// sound, and the break music that arranges the whole piece for the final stage.
#include <array>
#include <vector>

// Layer sounds of a route that are layers proper; route 0 of track 2 has two
// more, its extra sounds (fills that stand in for its layer for one phrase).
int properLayerCount(int track, int route);
// Exact sample count of one measure of the track.
long measureSamples(int track);
// Exact sample count of one layer sound of a route: its phrase of measures.
long layerSoundSamples(int track, int route);
// RMS level in dBFS of a route's layer `layer` (0 .. layers - 1): the first
// and the fullest from the mix levels, the ones between evenly stepped.
double layerRmsDb(int layer, int layers);
// Every sound of a route, in file order (layers, then any extra sounds), each
// levelled to its layer's loudness. `gain` receives the gain of the fullest
// layer, which the break music gives the route.
std::vector<std::vector<float>> renderRouteSounds(int track, int route, float& gain);
// Break length plus a few seconds, faded in and out briefly.
std::vector<float> renderBreakMusic(int track, const std::array<float, 4>& gains);
// Seconds the break music runs past the break length.
constexpr double breakMusicOverrun = 4.0;
