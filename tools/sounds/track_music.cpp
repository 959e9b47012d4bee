#include "tools/sounds/track_music.h"

#include "audio/mix_levels.h"
#include "base/world_tables.h"
#include "tools/sounds/canvas.h"
#include "tools/sounds/route_parts.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace {

constexpr std::size_t at(int index) { return static_cast<std::size_t>(index); }

double measureSeconds(int track) { return static_cast<double>(trackMeasureLength[at(track)]); }

int phraseMeasures(int track, int route) { return layerSoundMeasures[at(track)][at(route)]; }

PartRequest layerRequest(int track, int route, int sound, int measure)
{
    PartRequest request;
    request.track = track;
    request.route = route;
    request.layers = properLayerCount(track, route);
    request.layer = std::min(sound, request.layers - 1);
    request.variation = sound >= request.layers ? sound - request.layers + 1 : 0;
    request.measureInPhrase = measure;
    request.phraseMeasures = phraseMeasures(track, route);
    request.at = measure * measureSeconds(track);
    // notes of one measure ring on into the next; nothing rings past the sound's end
    request.end = request.phraseMeasures * measureSeconds(track);
    return request;
}

// One layer sound: a phrase of one measure, or of two for a route that restarts
// its layers every other measure.
SoundCanvas renderLayerSound(int track, int route, int sound)
{
    SoundCanvas canvas(static_cast<std::size_t>(layerSoundSamples(track, route)), false);
    for (int measure = 0; measure < phraseMeasures(track, route); ++measure)
        renderPart(canvas, layerRequest(track, route, sound, measure));
    // a layer restarts at the end of its phrase: no click at the seam
    fadeEdges(canvas, 0.003, 0.015);
    return canvas;
}

// How full each route plays in one measure of the break music, as a fraction of
// its fullest layer, and which variation it takes.
struct Arrangement {
    std::array<float, 4> fullness;
    int variation;
};

Arrangement arrangementOf(int measure, int measures)
{
    const float place = static_cast<float>(measure) / static_cast<float>(measures);
    if (measure == 0)
        return {{0.35f, 0.5f, 0.6f, 0.0f}, 0};
    if (place < 0.15f)
        return {{0.6f, 0.75f, 0.8f, 0.5f}, 0};
    if (place < 0.45f)
        return {{1.0f, 1.0f, 1.0f, 1.0f}, measure % 4 == 3 ? 1 : 0};
    if (place < 0.6f) // the breakdown: drums and bass step back
        return {{0.2f, 0.4f, 1.0f, 1.0f}, 1};
    return {{1.0f, 1.0f, 1.0f, 1.0f}, 1 + measure % 2};
}

} // namespace

int properLayerCount(int track, int route)
{
    const int count = layerCount[at(track)][at(route)];
    return track == 2 && route == 0 ? count - 2 : count;
}

long measureSamples(int track) { return std::lround(measureSeconds(track) * soundSampleRate); }

long layerSoundSamples(int track, int route)
{
    return std::lround(phraseMeasures(track, route) * measureSeconds(track) * soundSampleRate);
}

double layerRmsDb(int layer, int layers)
{
    const double place = layers > 1 ? static_cast<double>(layer) / (layers - 1) : 1.0;
    return mix::firstLayerRmsDb + place * (mix::topLayerRmsDb - mix::firstLayerRmsDb);
}

std::vector<std::vector<float>> renderRouteSounds(int track, int route, float& gain)
{
    const int layers = properLayerCount(track, route);
    const int sounds = layerCount[at(track)][at(route)];
    std::vector<std::vector<float>> rendered;
    for (int sound = 0; sound < sounds; ++sound) {
        rendered.push_back(renderLayerSound(track, route, sound).samples);
        // The extra sounds stand in for a full layer: they sit at its level.
        const float applied = levelTo(rendered.back(), layerRmsDb(std::min(sound, layers - 1), layers), mix::peakCeiling);
        if (sound == layers - 1)
            gain = applied;
    }
    return rendered;
}

std::vector<float> renderBreakMusic(int track, const std::array<float, 4>& gains)
{
    const double length = trackLength[at(track)] + breakMusicOverrun;
    const double measure = measureSeconds(track);
    const int measures = static_cast<int>(std::ceil(length / measure));
    SoundCanvas canvas(static_cast<std::size_t>(sampleAt(length)), false);
    // The arrangement repeats a handful of distinct measures: each is rendered
    // once, with room for its tails, and laid in wherever it plays.
    std::map<std::array<int, 3>, SoundCanvas> rendered;
    const long tailRoom = sampleAt(2.0);
    for (int m = 0; m < measures; ++m) {
        const Arrangement arrangement = arrangementOf(m, measures);
        for (int route = 0; route < routeCount; ++route) {
            const int layers = properLayerCount(track, route);
            const int layer = static_cast<int>(std::lround(arrangement.fullness[at(route)] * (layers - 1)));
            const std::array<int, 3> key = {route, layer, arrangement.variation};
            auto found = rendered.find(key);
            if (found == rendered.end()) {
                PartRequest request;
                request.track = track;
                request.route = route;
                request.layers = layers;
                request.layer = layer;
                request.variation = arrangement.variation;
                request.gain = gains[at(route)];
                SoundCanvas part(static_cast<std::size_t>(measureSamples(track) + tailRoom), false);
                renderPart(part, request);
                found = rendered.emplace(key, std::move(part)).first;
            }
            const long offset = sampleAt(m * measure);
            const std::vector<float>& part = found->second.samples;
            for (std::size_t i = 0; i < part.size(); ++i)
                canvas.add(offset + static_cast<long>(i), part[i]);
        }
    }
    levelTo(canvas.samples, mix::breakMusicRmsDb, mix::peakCeiling);
    // the music loops in explore mode: a brief fade in, and out after the break length
    fadeEdges(canvas, 0.3, breakMusicOverrun - 1.0);
    return canvas.samples;
}
