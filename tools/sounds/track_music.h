#pragma once
// The files of a track's music: one measure per layer sound, and the break
// music that arranges the whole piece for the final stage.
#include <array>
#include <vector>

// Layer sounds of a route that are layers proper; route 0 of track 2 has two
// more, its extra sounds (fills that stand in for its layer for one measure).
int properLayerCount(int track, int route);
// Exact sample count of one measure of the track.
long measureSamples(int track);
// Gain that brings the route's fullest sound to the common peak; every layer of
// the route shares it, so the layers grow louder as they grow fuller.
float routeGain(int track, int route);
// Sound `sound` (0-based, as in the file numbers minus one) of a route.
std::vector<float> renderLayerSound(int track, int route, int sound, float gain);
// Break length plus a few seconds, faded in and out briefly.
std::vector<float> renderBreakMusic(int track, const std::array<float, 4>& gains);
// Seconds the break music runs past the break length.
constexpr double breakMusicOverrun = 4.0;
