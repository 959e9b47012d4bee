#include "tools/sounds/menu_sounds.h"

#include "audio/mix_levels.h"
#include "tools/sounds/canvas.h"
#include "tools/sounds/noise_source.h"
#include "tools/sounds/track_styles.h"
#include "tools/sounds/voices.h"

#include <cmath>

std::vector<float> renderMenuClick()
{
    SoundCanvas canvas(static_cast<std::size_t>(sampleAt(0.06)), false);
    woodBlock(canvas, 0.0, 2400.0, 1.0f);
    hiHat(canvas, 0.0, 0.5f, false, 7);
    levelTo(canvas.samples, mix::menuClickRmsDb, mix::peakCeiling);
    fadeEdges(canvas, 0.0005, 0.01);
    return canvas.samples;
}

std::vector<float> renderMenuLoop(bool full)
{
    // C, A minor, F, G at 100 beats per minute: four bars of four beats.
    const double beat = 0.6;
    const int chords[4][3] = {{60, 64, 67}, {57, 60, 64}, {53, 57, 60}, {55, 59, 62}};
    const int bass[4] = {36, 33, 41, 43};
    SoundCanvas canvas(static_cast<std::size_t>(sampleAt(16 * beat)), true);
    for (int bar = 0; bar < 4; ++bar) {
        const double at = bar * 4 * beat;
        for (int note : chords[bar])
            padNote(canvas, at, 4 * beat, note, full ? 0.5f : 0.25f, 0.25f);
        // a slow bell arpeggio in eighths; its tails ring on into the next bar
        // (and, at the end, into the start)
        const int order[8] = {0, 1, 2, 1, 0, 2, 1, 2};
        for (int i = 0; i < 8; ++i)
            bellNote(canvas, at + i * beat / 2, chords[bar][order[i]] + 12, 1.6, 2.0, i % 2 == 0 ? 0.22f : 0.14f);
        if (full) {
            for (int i = 0; i < 4; ++i) {
                bassNote(canvas, at + i * beat, beat * 0.9, bass[bar], 0.4f, 0.5f);
                kickDrum(canvas, at + i * beat, 0.6f);
                hiHat(canvas, at + i * beat + beat / 2, 0.18f, false, static_cast<std::uint32_t>(bar * 8 + i));
                shaker(canvas, at + i * beat + beat / 4, 0.1f, static_cast<std::uint32_t>(100 + bar * 8 + i));
            }
            leadNote(canvas, at, 2 * beat, chords[bar][2] + 12, 0.4f, 0.12f);
            leadNote(canvas, at + 2 * beat, 2 * beat, chords[bar][1] + 12, 0.4f, 0.12f);
        }
    }
    levelTo(canvas.samples, full ? mix::menuLoudLoopRmsDb : mix::menuLoopRmsDb, mix::peakCeiling);
    return canvas.samples;
}

std::vector<float> renderErrorSound()
{
    // A soft, short "no": two hummed notes stepping down a whole tone, the
    // second a little longer and sinking, like a voice saying "uh-uh".
    SoundCanvas canvas(static_cast<std::size_t>(sampleAt(0.42)), false);
    hummedTone(canvas, 0.0, 0.16, noteFrequency(64), noteFrequency(63.7), 1.0f);
    hummedTone(canvas, 0.18, 0.24, noteFrequency(62), noteFrequency(60.8), 1.0f);
    levelTo(canvas.samples, mix::errorRmsDb, mix::peakCeiling);
    fadeEdges(canvas, 0.001, 0.01);
    return canvas.samples;
}

std::vector<float> renderDrone(int track)
{
    // Every partial and every swell completes whole periods in the loop, so
    // the end joins the start without a seam.
    constexpr double loopSeconds = 8.0;
    const TrackStyle& style = trackStyle(track);
    const long length = sampleAt(loopSeconds);
    std::vector<float> samples(static_cast<std::size_t>(length), 0.0f);
    const int tonic = style.bassRoot;
    const double notes[] = {static_cast<double>(tonic), tonic + 7.0, tonic + 12.0, static_cast<double>(degreeNote(style, tonic + 12, 2)), tonic + 19.0};
    const double levels[] = {1.0, 0.6, 0.5, 0.3, 0.25};
    int voice = 0;
    for (int n = 0; n < 5; ++n)
        for (double detune : {-0.25, 0.25}) {
            // whole cycles per loop: frequency on a 1/8 Hz grid
            const double frequency = std::round(noteFrequency(notes[n]) * loopSeconds) / loopSeconds + detune;
            const double swellRate = (1 + voice % 3) / loopSeconds;
            const double swellPhase = voice * 0.9;
            for (long i = 0; i < length; ++i) {
                const double t = static_cast<double>(i) / soundSampleRate;
                const double swell = 0.65 + 0.35 * sineOf(swellRate * t + swellPhase);
                const double cycles = frequency * t;
                const double tone = sineOf(cycles) + 0.35 * sineOf(2.0 * cycles) + 0.15 * sineOf(3.0 * cycles);
                samples[static_cast<std::size_t>(i)] += static_cast<float>(levels[n] * swell * tone);
            }
            ++voice;
        }
    levelTo(samples, mix::droneRmsDb, mix::peakCeiling);
    return samples;
}

std::vector<float> renderTouchSound(int track, int route)
{
    const TrackStyle& style = trackStyle(track);
    SoundCanvas canvas(static_cast<std::size_t>(sampleAt(0.35)), false);
    switch (route) {
    case 0: // a dry knock
        woodBlock(canvas, 0.0, noteFrequency(style.chordRoot + 24), 0.9f);
        hiHat(canvas, 0.0, 0.3f, false, static_cast<std::uint32_t>(track * 4 + route));
        break;
    case 1: // a low thud
        tomDrum(canvas, 0.0, style.bassRoot + 12, 1.0f);
        pluckNote(canvas, 0.0, style.bassRoot + 12, 0.25, 0.4f, 0.4f);
        break;
    case 2: // a glassy ping
        bellNote(canvas, 0.0, degreeNote(style, style.chordRoot + 12, 2), 0.33, 3.5, 1.0f);
        break;
    default: // a high blip
        pluckNote(canvas, 0.0, degreeNote(style, style.melodyRoot + 12, 4), 0.3, 0.9f, 1.0f);
        woodBlock(canvas, 0.0, 3200.0, 0.25f);
        break;
    }
    levelTo(canvas.samples, mix::touchRmsDb, mix::peakCeiling);
    fadeEdges(canvas, 0.0005, 0.02);
    return canvas.samples;
}
