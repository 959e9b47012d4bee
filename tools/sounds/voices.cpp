/*
 * Synthesises one instrument note at a time straight into a SoundCanvas. Each voice turns its
 * start time and length into sample counts with sampleAt, runs a per-sample loop, and adds its
 * output at start + i, so overlapping notes sum. The drums shape low-pass-filtered NoiseSource
 * noise or pitch-swept sines with exponential decays. The pitched voices run band-limited
 * sawtooths through one-pole low-passes, or use plain and frequency-modulated sines, mostly under
 * the shared attack-hold-release envelope. The helpers in the anonymous namespace share the sample
 * rate: cutoff to coefficient, decay time to per-sample factor, the polyBLEP saw, phase wrapping
 * and the envelope.
 */
#include "tools/sounds/voices.h"

#include "tools/sounds/noise_source.h"

#include <algorithm>
#include <cmath>

namespace {

// Seconds per sample; sample i of a note sounds at time i * sampleStep after its start.
constexpr double sampleStep = 1.0 / soundSampleRate;

// One-pole low-pass coefficient for a cutoff frequency.
float lowPassCoefficient(double cutoff)
{
    // Any requested cutoff is held at 0.45 of the sample rate at most, so a cutoff that a voice
    // scales up can never go past it.
    cutoff = std::min(cutoff, 0.45 * soundSampleRate);
    // The one-pole coefficient 1 - e^(-2*pi*fc/fs). Used as y += a * (x - y), it is near 0 for low
    // cutoffs and nears 1 as the cutoff rises.
    return static_cast<float>(1.0 - std::exp(-2.0 * pi * cutoff / soundSampleRate));
}

// Per-sample factor of an exponential decay that loses 60 dB in `seconds`.
double decayFactor(double seconds) { return std::exp(std::log(0.001) / (seconds * soundSampleRate)); }

// Band-limited sawtooth (polyBLEP), phase in [0, 1).
double sawWave(double phase, double step)
{
    // The naive saw rises from -1 to 1 over the phase. The two branches subtract the polyBLEP
    // correction within one step of each side of the wrap, which rounds off the jump and reduces
    // aliasing. step is the phase increment per sample.
    double value = 2.0 * phase - 1.0;
    if (phase < step) {
        const double x = phase / step;
        // Just after the wrap x runs 0..1, and 2x - x^2 - 1 goes from -1 to 0. At phase 0 this
        // lifts the saw from -1 to 0, the midpoint of the jump.
        value -= x + x - x * x - 1.0;
    } else if (phase > 1.0 - step) {
        const double x = (phase - 1.0) / step;
        // Just before the wrap x runs -1..0, and x^2 + 2x + 1 goes from 0 to 1. This pulls the saw
        // down from near 1 to 0, meeting the next cycle's start.
        value -= x * x + x + x + 1.0;
    }
    return value;
}

void advance(double& phase, double step)
{
    phase += step;
    // Wraps by subtracting 1 once, which keeps the phase in [0, 1) as long as step is below 1.
    if (phase >= 1.0)
        phase -= 1.0;
}

// Attack, hold, then a linear release that ends exactly at `length`.
double heldEnvelope(double t, double length, double attack, double release)
{
    // A linear rise over attack seconds; each caller passes an attack above zero.
    if (t < attack)
        return t / attack;
    // The level falls linearly to 0 at t = length, and max() keeps it from going negative past the
    // end. If attack and release overlap on a short note, the rise stops at the attack's end and
    // the release line takes over at whatever level it has reached.
    if (t > length - release)
        return std::max(0.0, (length - t) / release);
    return 1.0;
}

} // namespace

void kickDrum(SoundCanvas& canvas, double at, float gain)
{
    const long start = sampleAt(at);
    const long length = sampleAt(0.42);
    double phase = 0.0, amp = 1.0, sweep = 120.0;
    // The 120 Hz sweep shrinks by e^-32 per second, so about 4.9 Hz of extra pitch is left after
    // 0.1 s. The pitch goes from 166 Hz toward 46 Hz while the level falls 60 dB over 0.42 s.
    const double fall = decayFactor(0.42), sweepFall = std::exp(-32.0 * sampleStep);
    for (long i = 0; i < length; ++i) {
        const double t = i * sampleStep;
        phase += (46.0 + sweep) * sampleStep;
        sweep *= sweepFall;
        // A 2 ms linear ramp softens the onset.
        const double attack = std::min(1.0, t / 0.002);
        // tanh with gain 1.6 rounds the sine's peaks toward a square and keeps the output within
        // about +-0.92.
        const double body = std::tanh(1.6 * sineOf(phase));
        canvas.add(start + i, static_cast<float>(gain * attack * amp * body));
        amp *= fall;
    }
}

void snareDrum(SoundCanvas& canvas, double at, float gain, std::uint32_t seed)
{
    NoiseSource noise(seed);
    const long start = sampleAt(at);
    const long length = sampleAt(0.28);
    const float lp = lowPassCoefficient(1800.0);
    float low = 0.0f;
    double tone = 1.0, rattle = 1.0;
    const double toneFall = decayFactor(0.16), rattleFall = decayFactor(0.28);
    for (long i = 0; i < length; ++i) {
        const double t = i * sampleStep;
        const float white = noise.white();
        // A one-pole low-pass at 1800 Hz. White noise minus this low part leaves only the band
        // above it, the snare's rattle.
        low += lp * (white - low);
        // Two fixed sines form the tone body and fade 60 dB in 0.16 s, while the rattle takes the
        // full 0.28 s.
        const double body = 0.55 * sineOf(185.0 * t) + 0.3 * sineOf(330.0 * t);
        const double value = tone * body + rattle * 0.8 * (white - low);
        canvas.add(start + i, static_cast<float>(gain * std::min(1.0, t / 0.001) * value));
        tone *= toneFall;
        rattle *= rattleFall;
    }
}

void hiHat(SoundCanvas& canvas, double at, float gain, bool open, std::uint32_t seed)
{
    NoiseSource noise(seed);
    // An open hat rings for 0.38 s and a closed one for 0.07 s. The same 60 dB decay is spread
    // over whichever length is chosen.
    const double seconds = open ? 0.38 : 0.07;
    const long start = sampleAt(at);
    const long length = sampleAt(seconds);
    const float lp = lowPassCoefficient(7000.0);
    float low = 0.0f;
    double amp = 1.0;
    const double fall = decayFactor(seconds);
    for (long i = 0; i < length; ++i) {
        const float white = noise.white();
        low += lp * (white - low);
        // White noise minus its 7 kHz low-pass keeps only the hiss above that frequency.
        canvas.add(start + i, static_cast<float>(gain * amp * (white - low)));
        amp *= fall;
    }
}

void handClap(SoundCanvas& canvas, double at, float gain, std::uint32_t seed)
{
    NoiseSource noise(seed);
    const long start = sampleAt(at);
    const long length = sampleAt(0.3);
    const float lpHigh = lowPassCoefficient(3200.0), lpLow = lowPassCoefficient(900.0);
    float high = 0.0f, low = 0.0f;
    for (long i = 0; i < length; ++i) {
        const double t = i * sampleStep;
        const float white = noise.white();
        high += lpHigh * (white - high);
        // Two cascaded low-passes: high follows the noise at 3200 Hz, and low follows high at 900
        // Hz. So high - low is the band roughly between them.
        low += lpLow * (high - low);
        // three quick slaps, then the room
        double envelope = 0.0;
        // The envelope is the largest value among the slaps that have started. The first two start
        // under 0.02 s and are linear blips lasting 1/60 s. The third decays as e^-14t and forms
        // the room tail. At t = 0.015 the second slap gives 1 - 0.004*60 = 0.76, which outweighs
        // the first's 0.1.
        for (double slap : {0.0, 0.011, 0.023})
            if (t >= slap)
                envelope = std::max(envelope, slap < 0.02 ? std::max(0.0, 1.0 - (t - slap) * 60.0) : std::exp(-(t - slap) * 14.0));
        canvas.add(start + i, static_cast<float>(gain * 2.0 * envelope * (high - low)));
    }
}

void shaker(SoundCanvas& canvas, double at, float gain, std::uint32_t seed)
{
    NoiseSource noise(seed);
    const long start = sampleAt(at);
    const long length = sampleAt(0.09);
    const float lp = lowPassCoefficient(4500.0);
    float low = 0.0f;
    for (long i = 0; i < length; ++i) {
        const double t = i * sampleStep;
        const float white = noise.white();
        low += lp * (white - low);
        // A 12 ms linear rise is multiplied by a fast e^-45t fall. By the end at 0.09 s the level
        // is down to about 1.7%.
        const double envelope = std::min(1.0, t / 0.012) * std::exp(-t * 45.0);
        canvas.add(start + i, static_cast<float>(gain * envelope * (white - low)));
    }
}

void tomDrum(SoundCanvas& canvas, double at, double midiNote, float gain)
{
    const double base = noteFrequency(midiNote);
    const long start = sampleAt(at);
    const long length = sampleAt(0.45);
    // The pitch starts at 1.6 times the note and bends down to it, with the extra 60% shrinking by
    // e^-25 per second.
    double phase = 0.0, amp = 1.0, bend = 0.6;
    const double fall = decayFactor(0.45), bendFall = std::exp(-25.0 * sampleStep);
    for (long i = 0; i < length; ++i) {
        const double t = i * sampleStep;
        phase += base * (1.0 + bend) * sampleStep;
        bend *= bendFall;
        canvas.add(start + i, static_cast<float>(gain * std::min(1.0, t / 0.002) * amp * sineOf(phase)));
        amp *= fall;
    }
}

void woodBlock(SoundCanvas& canvas, double at, double frequency, float gain)
{
    const long start = sampleAt(at);
    const long length = sampleAt(0.09);
    double amp = 1.0;
    const double fall = decayFactor(0.09);
    for (long i = 0; i < length; ++i) {
        const double t = i * sampleStep;
        // A sine plus an inharmonic partial at 2.71 times the frequency, 0.4 as loud. It starts
        // with a 0.8 ms ramp and falls 60 dB in 0.09 s.
        const double value = sineOf(frequency * t) + 0.4 * sineOf(frequency * 2.71 * t);
        canvas.add(start + i, static_cast<float>(gain * std::min(1.0, t / 0.0008) * amp * value));
        amp *= fall;
    }
}

void crashCymbal(SoundCanvas& canvas, double at, float gain, std::uint32_t seed)
{
    NoiseSource noise(seed);
    const long start = sampleAt(at);
    const long length = sampleAt(1.6);
    const float lp = lowPassCoefficient(5000.0);
    float low = 0.0f;
    double amp = 1.0;
    const double fall = decayFactor(1.6);
    for (long i = 0; i < length; ++i) {
        const float white = noise.white();
        low += lp * (white - low);
        // Only 70% of the 5 kHz low part is subtracted, so some lower noise stays under the hiss.
        // The 60 dB fall takes 1.6 s.
        canvas.add(start + i, static_cast<float>(gain * amp * (white - 0.7f * low)));
        amp *= fall;
    }
}

void bassNote(SoundCanvas& canvas, double at, double length, double midiNote, float brightness, float gain)
{
    const double step = noteFrequency(midiNote) * sampleStep;
    const long start = sampleAt(at);
    const long count = sampleAt(length);
    // The second saw starts half a cycle later, so saw minus the delayed saw is a square wave. raw
    // mixes 70% saw with 30% of that square.
    double phase = 0.0, squarePhase = 0.5;
    float first = 0.0f, second = 0.0f;
    // The cutoff runs from 140 Hz at brightness 0 to 1640 Hz at 1. On the attack it reaches up to
    // 3.5 times that, for example 5740 Hz, and falls back with e^-14t.
    const double cutoff = 140.0 + 1500.0 * brightness;
    float lp = 0.0f;
    // lp starts at 0 but is set on sample 0, since 0 % 16 == 0. It is refreshed every 16 samples,
    // so the filter sweep moves in 16-sample steps.
    for (long i = 0; i < count; ++i) {
        const double t = i * sampleStep;
        // the filter opens on the attack and closes again: a plucked bass
        if (i % 16 == 0)
            lp = lowPassCoefficient(cutoff * (1.0 + 2.5 * std::exp(-t * 14.0)));
        const double raw = sawWave(phase, step) * 0.7 + 0.3 * (sawWave(phase, step) - sawWave(squarePhase, step));
        first += lp * (static_cast<float>(raw) - first);
        // Two one-pole stages in series give a steeper slope than one, and second is what is
        // heard.
        second += lp * (first - second);
        // The release is 40 ms, or 30% of a shorter note, so it always fits inside length.
        const double envelope = heldEnvelope(t, length, 0.004, std::min(0.04, length * 0.3));
        canvas.add(start + i, static_cast<float>(gain * envelope * second));
        advance(phase, step);
        // Both phases advance by the same step, so the square keeps its half-cycle offset for the
        // whole note.
        advance(squarePhase, step);
    }
}

void subNote(SoundCanvas& canvas, double at, double length, double midiNote, float gain)
{
    const double frequency = noteFrequency(midiNote);
    const long start = sampleAt(at);
    const long count = sampleAt(length);
    for (long i = 0; i < count; ++i) {
        const double t = i * sampleStep;
        const double envelope = heldEnvelope(t, length, 0.006, std::min(0.05, length * 0.3));
        // A plain sine computed from t rather than from an accumulated phase. It has a 6 ms attack
        // and a release of up to 50 ms.
        canvas.add(start + i, static_cast<float>(gain * envelope * sineOf(frequency * t)));
    }
}

void padNote(SoundCanvas& canvas, double at, double length, double midiNote, float brightness, float gain)
{
    const double frequency = noteFrequency(midiNote);
    // Two saws detuned 0.4% up and down beat against each other. The second starts at phase 0.37,
    // so the two do not begin in step.
    const double stepA = frequency * 1.004 * sampleStep, stepB = frequency * 0.996 * sampleStep;
    const long start = sampleAt(at);
    const long count = sampleAt(length);
    double phaseA = 0.0, phaseB = 0.37;
    float first = 0.0f, second = 0.0f;
    const float lp = lowPassCoefficient(350.0 + 2600.0 * brightness);
    // Attack and release are each capped at 30% of the note, so even a short pad holds full level
    // between them.
    const double attack = std::min(0.35, length * 0.3), release = std::min(0.4, length * 0.3);
    for (long i = 0; i < count; ++i) {
        const double t = i * sampleStep;
        const double raw = 0.5 * (sawWave(phaseA, stepA) + sawWave(phaseB, stepB));
        first += lp * (static_cast<float>(raw) - first);
        second += lp * (first - second);
        canvas.add(start + i, static_cast<float>(gain * heldEnvelope(t, length, attack, release) * second));
        advance(phaseA, stepA);
        advance(phaseB, stepB);
    }
}

void pluckNote(SoundCanvas& canvas, double at, double midiNote, double decaySeconds, float brightness, float gain)
{
    const double step = noteFrequency(midiNote) * sampleStep;
    const long start = sampleAt(at);
    // The note lasts exactly its decay time, the point where it has fallen 60 dB, and is then cut.
    const long count = sampleAt(decaySeconds);
    double phase = 0.0, amp = 1.0;
    const double fall = decayFactor(decaySeconds);
    float first = 0.0f, second = 0.0f, lp = 0.0f;
    for (long i = 0; i < count; ++i) {
        const double t = i * sampleStep;
        // The cutoff falls from 400 + 5000*brightness Hz toward 400 Hz with e^-9t, refreshed every
        // 16 samples, so the note darkens as it rings.
        if (i % 16 == 0)
            lp = lowPassCoefficient(400.0 + 5000.0 * brightness * std::exp(-t * 9.0));
        first += lp * (static_cast<float>(sawWave(phase, step)) - first);
        second += lp * (first - second);
        canvas.add(start + i, static_cast<float>(gain * std::min(1.0, t / 0.002) * amp * second));
        amp *= fall;
        advance(phase, step);
    }
}

void leadNote(SoundCanvas& canvas, double at, double length, double midiNote, float brightness, float gain)
{
    const double frequency = noteFrequency(midiNote);
    const long start = sampleAt(at);
    const long count = sampleAt(length);
    double phase = 0.0, pulsePhase = 0.3, sinePhase = 0.0, step = frequency * sampleStep;
    float first = 0.0f;
    const float lp = lowPassCoefficient(900.0 + 4000.0 * brightness);
    for (long i = 0; i < count; ++i) {
        const double t = i * sampleStep;
        // a gentle vibrato once the note has settled
        if (i % 16 == 0) {
            // Before 0.18 s the pitch is steady. After that, the vibrato depth ramps over 0.25 s
            // to +-0.12 semitones at 5.5 Hz.
            const double vibrato = t > 0.18 ? 0.12 * std::min(1.0, (t - 0.18) * 4.0) * sineOf(5.5 * t) : 0.0;
            // Turns the semitone offset into a frequency ratio. All three oscillators share this
            // step, so the vibrato moves them together.
            step = frequency * std::pow(2.0, vibrato / 12.0) * sampleStep;
        }
        // Saw minus a saw 0.3 of a cycle ahead is -0.6 for 70% of the cycle and 1.4 for 30% of it:
        // a pulse wave with 30% duty.
        const double pulse = sawWave(phase, step) - sawWave(pulsePhase, step);
        first += lp * (static_cast<float>(0.5 * pulse) - first);
        // The sine at the fundamental, half as loud, is added after the filter, so it is not
        // filtered.
        const double value = first + 0.5 * sineOf(sinePhase);
        canvas.add(start + i, static_cast<float>(gain * heldEnvelope(t, length, 0.012, std::min(0.07, length * 0.3)) * value));
        advance(phase, step);
        advance(pulsePhase, step);
        advance(sinePhase, step);
    }
}

void bellNote(SoundCanvas& canvas, double at, double midiNote, double decaySeconds, double ratio, float gain)
{
    const double frequency = noteFrequency(midiNote);
    const long start = sampleAt(at);
    const long count = sampleAt(decaySeconds);
    double amp = 1.0, index = 2.2;
    // The modulation index starts at 2.2 and fades 60 dB in 35% of the decay time. The bright
    // partials die first, and the tail is close to a plain sine.
    const double fall = decayFactor(decaySeconds), indexFall = decayFactor(decaySeconds * 0.35);
    for (long i = 0; i < count; ++i) {
        const double t = i * sampleStep;
        const double modulator = index * sineOf(frequency * ratio * t);
        // Phase modulation: the modulator is in radians, and it is divided by 2*pi to match the
        // cycle units used for every phase in this file.
        const double value = sineOf(frequency * t + modulator / (2.0 * pi));
        canvas.add(start + i, static_cast<float>(gain * std::min(1.0, t / 0.003) * amp * value));
        amp *= fall;
        index *= indexFall;
    }
}

void hummedTone(SoundCanvas& canvas, double at, double length, double frequency, double endFrequency, float gain)
{
    const long start = sampleAt(at);
    const long count = sampleAt(length);
    double phase = 0.0;
    for (long i = 0; i < count; ++i) {
        const double t = i * sampleStep;
        // A linear glide from frequency to endFrequency over the note's length.
        const double f = frequency + (endFrequency - frequency) * t / length;
        // a sine with a touch of its octave and twelfth: round, never buzzing
        const double tone = sineOf(phase) + 0.18 * sineOf(2.0 * phase) + 0.05 * sineOf(3.0 * phase);
        canvas.add(start + i, static_cast<float>(gain * heldEnvelope(t, length, 0.018, 0.07) * tone));
        // The phase is accumulated from the current frequency rather than computed as f*t, so the
        // gliding pitch has no jumps in phase.
        advance(phase, f * sampleStep);
    }
}
