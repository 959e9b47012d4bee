#pragma once
// The instruments of the game's music, each one a small synthesiser voice that
// adds one note into a canvas. `at` is in seconds from the canvas start; the
// length of a held note includes its release, so nothing sounds past it.
#include "tools/sounds/canvas.h"

#include <cstdint>

// Drums
void kickDrum(Canvas& canvas, double at, float gain);
void snareDrum(Canvas& canvas, double at, float gain, std::uint32_t seed);
void hiHat(Canvas& canvas, double at, float gain, bool open, std::uint32_t seed);
void handClap(Canvas& canvas, double at, float gain, std::uint32_t seed);
void shaker(Canvas& canvas, double at, float gain, std::uint32_t seed);
void tomDrum(Canvas& canvas, double at, double midiNote, float gain);
void woodBlock(Canvas& canvas, double at, double frequency, float gain);
void crashCymbal(Canvas& canvas, double at, float gain, std::uint32_t seed);

// Pitched voices; brightness 0..1 opens their filters.
void bassNote(Canvas& canvas, double at, double length, double midiNote, float brightness, float gain);
void subNote(Canvas& canvas, double at, double length, double midiNote, float gain);
void padNote(Canvas& canvas, double at, double length, double midiNote, float brightness, float gain);
void pluckNote(Canvas& canvas, double at, double midiNote, double decaySeconds, float brightness, float gain);
void leadNote(Canvas& canvas, double at, double length, double midiNote, float brightness, float gain);
// Frequency-modulated bell; `ratio` sets the colour (2 soft keys, 3.5 glassy).
void bellNote(Canvas& canvas, double at, double midiNote, double decaySeconds, double ratio, float gain);
// Hard square tone with a falling pitch, for the error buzz.
void buzzTone(Canvas& canvas, double at, double length, double frequency, double endFrequency, float gain);
