/*
 * Renders one measure of one route into a shared canvas. renderPart maps the layer to a fullness
 * from 0 to 1, packs it with the style and request into a PartContext, and dispatches to the
 * drums, bass, chords or melody renderer. Each renderer gates its lines on thresholds compared
 * with reach (six times fullness), so lines join as the layer rises, and passes fullness on as
 * brightness. Note times are sixteenth steps counted from request.at, lengths are clipped to
 * request.end, and noise seeds come from track, step and a salt, so a request always renders the
 * same samples.
 */
#include "tools/sounds/route_parts.h"

#include "tools/sounds/melody.h"
#include "tools/sounds/track_styles.h"
#include "tools/sounds/voices.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace {

// Everything a part needs to place its notes.
struct PartContext {
    const TrackStyle& style;
    const PartRequest& request;
    double step;  // seconds per sixteenth
    float reach;  // fullness 0..6: a line with a threshold up to this plays
    float bright; // 0..1

    double timeOf(int stepIndex) const { return request.at + stepIndex * step; }
    // The small tolerance lets a layer meet a threshold that float rounding could miss: with four
    // layers, layer 1 has reach 6 * (1/3), which may come out a hair under 2.0 and must still play
    // lines at 2.0.
    bool plays(float threshold) const { return threshold <= reach + 1e-4f; }
    // Longest a note starting at `at` may ring.
    double room(double at, double wanted) const { return std::max(0.01, std::min(wanted, request.end - at)); }
    // The salt is the instrument letter or a fill letter, so different sounds on one step draw
    // different noise, while the same track and step give the same noise on every run.
    std::uint32_t seedOf(int stepIndex, int salt) const
    {
        return static_cast<std::uint32_t>(request.track * 100003 + stepIndex * 131 + salt * 7919 + 17);
    }
};

float hitStrength(char mark) { return mark == 'x' ? 1.0f : mark == 'o' ? 0.55f : 0.0f; }

// Here 'o' selects the open hi-hat, unlike the 'o' mark in a pattern; the wood block is pitched at
// 1250 Hz, and an unknown letter plays nothing.
void drumHit(SoundCanvas& canvas, const PartContext& part, char instrument, int stepIndex, float gain)
{
    const double at = part.timeOf(stepIndex);
    const std::uint32_t seed = part.seedOf(stepIndex, instrument);
    switch (instrument) {
    case 'k': kickDrum(canvas, at, gain); break;
    case 's': snareDrum(canvas, at, gain, seed); break;
    case 'c': handClap(canvas, at, gain, seed); break;
    case 'h': hiHat(canvas, at, gain, false, seed); break;
    case 'o': hiHat(canvas, at, gain, true, seed); break;
    case 'z': shaker(canvas, at, gain, seed); break;
    case 'w': woodBlock(canvas, at, 1250.0, gain); break;
    default: break;
    }
}

// Each pattern is read with the step inside the bar, so one pattern serves every bar; a hit's gain
// is request gain times line gain times mark strength.
void renderDrums(SoundCanvas& canvas, const PartContext& part)
{
    const TrackStyle& style = part.style;
    const float gain = part.request.gain;
    const int stepsPerBar = style.stepsPerBar();
    for (int bar = 0; bar < style.bars; ++bar)
        for (const DrumLine& line : style.drums) {
            if (!part.plays(line.threshold))
                continue;
            for (int s = 0; s < stepsPerBar; ++s) {
                const float strength = hitStrength(line.pattern[s]);
                if (strength > 0.0f)
                    drumHit(canvas, part, line.instrument, bar * stepsPerBar + s, gain * line.gain * strength);
            }
        }

    const int last = style.stepsPerMeasure();
    const bool opensPhrase = part.request.measureInPhrase == 0;
    // In a one-measure phrase, opensPhrase and closesPhrase both hold. Below the fullest layer, a
    // phrase of two or more measures at reach 2 or more and variation 0 closes with three snares
    // on its last three sixteenths, rising from 0.25 to 0.49 of the gain.
    const bool closesPhrase = part.request.measureInPhrase == part.request.phraseMeasures - 1;
    // The fullest drums open their phrase with a crash and close it with a tom run.
    if (part.plays(6.0f)) {
        if (opensPhrase)
            crashCymbal(canvas, part.timeOf(0), gain * 0.22f, part.seedOf(0, 'C'));
        if (closesPhrase) {
            const int toms[] = {52, 49, 45, 41};
            // Three falling toms, notes 52, 49 and 45, on steps last - 7 to last - 5: in a 64-step
            // measure that is steps 57, 58 and 59, leaving four sixteenths before the phrase
            // restarts.
            for (int i = 0; i < 3; ++i)
                tomDrum(canvas, part.timeOf(last - 4 - 3 + i), toms[i], gain * 0.55f);
        }
    } else if (part.request.phraseMeasures > 1 && closesPhrase && part.plays(2.0f) && part.request.variation == 0) {
        // A longer phrase turns round with a soft snare pickup into its restart.
        for (int i = 0; i < 3; ++i)
            snareDrum(canvas, part.timeOf(last - 3 + i), gain * (0.25f + 0.12f * i), part.seedOf(last - 3 + i, 'P'));
    }
    // Fills of the variations: snare rolls (1) or tom runs (2) before every fourth bar line.
    if (part.request.variation == 1)
        for (int bar = 3; bar < style.bars; bar += 4)
            for (int i = 0; i < 4; ++i)
                snareDrum(canvas, part.timeOf((bar + 1) * stepsPerBar - 4 + i), gain * (0.3f + 0.15f * i),
                          part.seedOf((bar + 1) * stepsPerBar - 4 + i, 'R'));
    // Variation 1 above fills the last four sixteenths of bars 3, 7, 11 and on, rising from 0.3 to
    // 0.75 of the gain. Variation 2 runs six toms from note 55 down by three semitones to 40,
    // ending one sixteenth before the close of bars 1, 3, 5 and on: with 16 steps per bar, bar 1
    // gets steps 25 to 30.
    if (part.request.variation == 2)
        for (int bar = 1; bar < style.bars; bar += 2)
            for (int i = 0; i < 6; ++i)
                tomDrum(canvas, part.timeOf((bar + 1) * stepsPerBar - 7 + i), 55 - 3 * i, gain * 0.5f);
}

int barRootNote(const TrackStyle& style, int tonic, int bar)
{
    return degreeNote(style, tonic, style.chordDegrees[static_cast<std::size_t>(bar % style.bars)]);
}

void renderBass(SoundCanvas& canvas, const PartContext& part)
{
    const TrackStyle& style = part.style;
    const float gain = part.request.gain;
    const int stepsPerBar = style.stepsPerBar();
    const double barSeconds = stepsPerBar * part.step;
    for (int bar = 0; bar < style.bars; ++bar) {
        int root = barRootNote(style, style.bassRoot, bar);
        // A root more than six semitones above the bass root drops an octave: with bassRoot 36, a
        // root of 43 becomes 31, while 41 stays.
        if (root > style.bassRoot + 6)
            root -= 12;
        const int barStart = bar * stepsPerBar;
        // the ground: a soft held note under every bar
        subNote(canvas, part.timeOf(barStart), part.room(part.timeOf(barStart), barSeconds - 0.01), root, gain * 0.5f);
        // With the sub note above, this dull note (brightness 0.05, 45% of the bar) sounds on
        // every layer, so even layer 0 carries the bass.
        bassNote(canvas, part.timeOf(barStart), part.room(part.timeOf(barStart), barSeconds * 0.45), root, 0.05f, gain * 0.3f);
        // the line's own rhythm
        if (part.plays(1.0f))
            for (int s = 0; s < stepsPerBar; ++s) {
                if (style.bassRhythm[s] != 'x')
                    continue;
                // A note runs from its 'x' through the '-' marks after it, stopping at the bar
                // end: in x--x the first note lasts three sixteenths, and the 0.95 leaves a short
                // gap.
                int length = 1;
                while (s + length < stepsPerBar && style.bassRhythm[s + length] == '-')
                    ++length;
                const double at = part.timeOf(barStart + s);
                bassNote(canvas, at, part.room(at, length * part.step * 0.95), root, part.bright, gain * 0.55f);
                if (part.plays(6.0f)) // an octave above, bright, on the fullest layer
                    bassNote(canvas, at, part.room(at, length * part.step * 0.9), root + 12, 1.0f, gain * 0.18f);
            }
        for (int s = 0; s < stepsPerBar; ++s) {
            const char accent = style.bassAccents[s];
            const bool octave = accent == 'o' && part.plays(2.5f);
            const bool fifth = accent == 'f' && part.plays(4.0f);
            if (!octave && !fifth)
                continue;
            const double at = part.timeOf(barStart + s);
            bassNote(canvas, at, part.room(at, 1.8 * part.step), octave ? root + 12 : root + 7, part.bright, gain * 0.45f);
        }
        // a walk up to the next bar's root on every other bar
        if (part.plays(5.0f) && bar % 2 == 1) {
            // Two notes, four and two sixteenths before the bar line, one semitone either side of
            // the roots' midpoint; the bar index wraps, so the last bar walks to the first bar's
            // root. From 36 to 41 the midpoint is 38 by integer division, giving 37 then 39.
            const int next = barRootNote(style, style.bassRoot, bar + 1);
            for (int i = 0; i < 2; ++i) {
                const double at = part.timeOf(barStart + stepsPerBar - 4 + 2 * i);
                bassNote(canvas, at, part.room(at, 1.8 * part.step), (root + next) / 2 + i * 2 - 1, part.bright, gain * 0.4f);
            }
        }
    }
}

// The chord of a bar as notes within the octave above the tonic.
std::vector<int> chordNotes(const TrackStyle& style, int bar, bool third, bool seventh)
{
    const int root = style.chordDegrees[static_cast<std::size_t>(bar % style.bars)];
    std::vector<int> offsets = {0, 4};
    if (third)
        offsets.push_back(2);
    if (seventh)
        offsets.push_back(6);
    std::vector<int> notes;
    for (int offset : offsets) {
        int note = degreeNote(style, style.chordRoot, root + offset);
        while (note >= style.chordRoot + 12)
            note -= 12;
        notes.push_back(note);
    }
    // Sorted ascending so back() is the highest note; each note was built in scale degrees from
    // the bar's root (0 and 4, plus 2 and 6 on request) and folded down below chordRoot + 12.
    std::sort(notes.begin(), notes.end());
    return notes;
}

void renderChords(SoundCanvas& canvas, const PartContext& part)
{
    const TrackStyle& style = part.style;
    const float gain = part.request.gain;
    const int stepsPerBar = style.stepsPerBar();
    const double barSeconds = stepsPerBar * part.step;
    for (int bar = 0; bar < style.bars; ++bar) {
        const int barStart = bar * stepsPerBar;
        const double at = part.timeOf(barStart);
        const std::vector<int> pad = chordNotes(style, bar, part.plays(1.0f), part.plays(3.0f));
        for (int note : pad)
            padNote(canvas, at, part.room(at, barSeconds), note, 0.15f + 0.5f * part.bright, gain * 0.3f);
        const std::vector<int> triad = chordNotes(style, bar, true, false);
        if (part.plays(2.0f))
            for (int s = 0; s < stepsPerBar; ++s)
                if (style.stabRhythm[s] == 'x') {
                    const double stab = part.timeOf(barStart + s);
                    for (int note : triad)
                        pluckNote(canvas, stab, note + 12, part.room(stab, 0.45), part.bright, gain * 0.2f);
                }
        // a rippling arpeggio, up and down the chord, above the pad but not shrill
        const int arpeggioLift = style.chordRoot >= 60 ? 12 : 24;
        if (part.plays(4.0f))
            for (int s = 0; s < stepsPerBar; s += 2) {
                // The index bounces over the triad without repeating its ends: the period is 2 * 3
                // - 2 = 4, so successive eighths play tones 0, 1, 2, 1, 0, 1, 2, 1.
                const std::size_t index = static_cast<std::size_t>((s / 2) % (2 * triad.size() - 2));
                const std::size_t tone = index < triad.size() ? index : 2 * triad.size() - 2 - index;
                const double note = part.timeOf(barStart + s);
                pluckNote(canvas, note, triad[tone] + arpeggioLift, part.room(note, 0.3), 0.6f * part.bright, gain * 0.13f);
            }
        if (part.plays(5.0f)) // a bell on the chord's top note
            bellNote(canvas, at, pad.back() + 24, part.room(at, std::min(1.4, barSeconds)), 3.5, gain * 0.12f);
        if (part.plays(6.0f)) // a high shimmer an octave over the pad
            for (int note : triad)
                padNote(canvas, at, part.room(at, barSeconds), note + 24, 1.0f, gain * 0.07f);
    }
}

// The bell voices ring past the note, at least half a second and 1.6 or 1.5 times its length,
// still clipped to the measure's end; the flute is a dimmer lead.
void melodyTone(SoundCanvas& canvas, const PartContext& part, double at, double length, int note, float gain)
{
    length = part.room(at, length);
    switch (part.style.melodyVoice) {
    case MelodyVoice::Lead: leadNote(canvas, at, length, note, part.bright, gain); break;
    case MelodyVoice::GlassBell: bellNote(canvas, at, note, part.room(at, std::max(0.5, length * 1.6)), 3.5, gain); break;
    case MelodyVoice::Keys: bellNote(canvas, at, note, part.room(at, std::max(0.5, length * 1.5)), 1.0, gain); break;
    case MelodyVoice::Flute: leadNote(canvas, at, length, note, 0.1f + 0.3f * part.bright, gain); break;
    }
}

void renderMelody(SoundCanvas& canvas, const PartContext& part)
{
    const TrackStyle& style = part.style;
    const float gain = part.request.gain;
    // Below reach 1.5 only the skeleton plays; from 1.5 the beats join, from 3 the off-beats, and
    // ornaments only at the full reach of 6.
    int deepest = 0;
    if (part.plays(1.5f))
        deepest = 1;
    if (part.plays(3.0f))
        deepest = 2;
    if (part.plays(6.0f))
        deepest = 3;
    std::vector<MelodyNote> notes;
    for (const MelodyNote& note : composeMelody(part.request.track, part.request.variation))
        if (note.importance <= deepest)
            notes.push_back(note);

    const int total = style.stepsPerMeasure();
    for (std::size_t i = 0; i < notes.size(); ++i) {
        const MelodyNote& note = notes[i];
        // a note holds until the next one it plays, at most two beats
        const int nextStep = i + 1 < notes.size() ? notes[i + 1].step : total;
        // The gap to the next kept note in sixteenths, capped at eight, times 0.92: a note on step
        // 4 followed by one on step 16 holds 8 steps, not 12. The last note measures its gap to
        // the end of the measure.
        const double length = std::min(nextStep - note.step, 8) * part.step * 0.92;
        const double at = part.timeOf(note.step);
        const int pitch = degreeNote(style, style.melodyRoot, note.degree);
        melodyTone(canvas, part, at, length, pitch, gain * 0.5f);
        if (part.plays(4.0f) && note.importance <= 1) // a harmony a third below
            melodyTone(canvas, part, at, length, degreeNote(style, style.melodyRoot, note.degree - 2), gain * 0.25f);
        if (part.plays(5.0f) && note.importance <= 1) // doubled by a bell an octave up
            bellNote(canvas, at, pitch + 12, part.room(at, 0.8), 3.5, gain * 0.12f);
        // The echo is skipped when it would start within 0.05 seconds of request.end, where room
        // would shrink it to almost nothing.
        if (part.plays(6.0f)) { // an echo three sixteenths later
            const double echo = at + 3 * part.step;
            if (echo < part.request.end - 0.05)
                melodyTone(canvas, part, echo, length, pitch, gain * 0.16f);
        }
    }
}

} // namespace

void renderPart(SoundCanvas& canvas, const PartRequest& request)
{
    const TrackStyle& style = trackStyle(request.track);
    // Layers spread evenly from 0 to 1: with four layers, layer 2 has fullness 2/3 and reach 4. A
    // route with a single layer plays at full reach.
    const float fullness = request.layers > 1 ? static_cast<float>(request.layer) / static_cast<float>(request.layers - 1) : 1.0f;
    const PartContext part{style, request, stepSeconds(request.track), 6.0f * fullness, fullness};
    switch (request.route) {
    case 0: renderDrums(canvas, part); break;
    case 1: renderBass(canvas, part); break;
    case 2: renderChords(canvas, part); break;
    default: renderMelody(canvas, part); break;
    }
}
