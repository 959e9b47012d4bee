#pragma once
// The instruments of the game's music, each one a small synthesiser voice that
// adds one note into a canvas. `at` is in seconds from the canvas start; the
// length of a held note includes its release, so nothing sounds past it.
#include "tools/sounds/canvas.h"

#include <cstdint>

// Drums
void kickDrum(SoundCanvas& canvas, double at, float gain);
void snareDrum(SoundCanvas& canvas, double at, float gain, std::uint32_t seed);
void hiHat(SoundCanvas& canvas, double at, float gain, bool open, std::uint32_t seed);
void handClap(SoundCanvas& canvas, double at, float gain, std::uint32_t seed);
void shaker(SoundCanvas& canvas, double at, float gain, std::uint32_t seed);
void tomDrum(SoundCanvas& canvas, double at, double midiNote, float gain);
void woodBlock(SoundCanvas& canvas, double at, double frequency, float gain);
void crashCymbal(SoundCanvas& canvas, double at, float gain, std::uint32_t seed);

// Pitched voices; brightness 0..1 opens their filters.
void bassNote(SoundCanvas& canvas, double at, double length, double midiNote, float brightness, float gain);
void subNote(SoundCanvas& canvas, double at, double length, double midiNote, float gain);
void padNote(SoundCanvas& canvas, double at, double length, double midiNote, float brightness, float gain);
void pluckNote(SoundCanvas& canvas, double at, double midiNote, double decaySeconds, float brightness, float gain);
void leadNote(SoundCanvas& canvas, double at, double length, double midiNote, float brightness, float gain);
// Frequency-modulated bell; `ratio` sets the colour (2 soft keys, 3.5 glassy).
void bellNote(SoundCanvas& canvas, double at, double midiNote, double decaySeconds, double ratio, float gain);
// Soft rounded tone gliding from one pitch to another, for the error "no".
void hummedTone(SoundCanvas& canvas, double at, double length, double frequency, double endFrequency, float gain);
