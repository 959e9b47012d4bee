#pragma once
// The mix of the game in one place: how loud each sound plays, and how loud
// the generator makes each file. What the player hears is the file's level
// plus the play volume (20 log10(volume / 100) dB), so both halves live here,
// side by side, for the game, the generator and the checks alike.
//
// The order they keep: a route's first layer, at its play volume, is at least
// as loud as the drone it replaces at the first catch; each layer of a route
// is a little louder than the one below; the break music is a little louder
// than the fullest layer; the error sound is a soft "no", not far above the
// menu music; a key's touch sound peaks under the music.
#include <array>

namespace mix {

// --- play volumes, on the audio library's 0 to 100 scale (times the sound switch) ---
constexpr float droneVolume = 100.0f;
constexpr float layerVolume = 50.0f;
// A route about to drop a layer plays quieter until the next measure.
constexpr float layerDroppingVolume = 25.0f;
// An explore route's drone starts this quiet and slides up to layerVolume.
constexpr float exploreDroneStartVolume = 10.0f;
constexpr float breakMusicVolume = 60.0f;
// The key's touch sound (a grab that closed on nothing) is a short click:
// played this soft, its peaks stay under the music's (touchUnderMusicDb).
constexpr float touchVolume = 20.0f;
constexpr float menuClickVolume = 50.0f;
constexpr float menuLoopVolume = 60.0f;
constexpr float menuLoudLoopVolume = 50.0f;
constexpr float errorVolume = 50.0f;

// The drone fades out over this long at the first catch, not in one sample,
// and fades in over droneFadeInSeconds when it starts.
constexpr float droneFadeSeconds = 0.06f;
constexpr float droneFadeInSeconds = 0.05f;
// Pausing a level fades its sounds out over this long before they stop where
// they are; resuming fades them back in over as long.
constexpr float pauseFadeSeconds = 0.05f;
// The menu music fades out over this long as a level starts, and back in over
// resultsMusicFadeSeconds once a level has ended (the results panel's music).
// The level's first frames are long (up to a twelfth of a second each): a
// fade shorter than them would take the loud menu music to silence in one step.
constexpr float menuLoopFadeSeconds = 0.25f;
constexpr float resultsMusicFadeSeconds = 2.0f;
// A faded sound is stopped or paused only once it has been silent this long:
// the audio device takes up a new volume at its next update, some 20 ms away
// at most, and a stop or pause before then would still cut the sound.
constexpr float silentBeforeStopSeconds = 0.03f;

// --- file levels the generator renders to: RMS over the whole file, dBFS ---
constexpr double droneRmsDb = -29.5;
// A route's first and fullest layers; the layers between step evenly.
constexpr double firstLayerRmsDb = -22.0;
constexpr double topLayerRmsDb = -18.5;
constexpr double breakMusicRmsDb = -14.0;
constexpr double touchRmsDb = -25.0;
constexpr double menuClickRmsDb = -19.0;
constexpr double menuLoopRmsDb = -19.0;
constexpr double menuLoudLoopRmsDb = -16.0;
constexpr double errorRmsDb = -12.4;
// No sample of any file goes above this (-2.5 dBFS) before encoding: a
// limiter holds it, with room for the encoder's overshoot.
constexpr double peakCeiling = 0.75;
// The error sound, as heard, stays at most this far above the menu music.
constexpr double errorAboveMenuMaxDb = 6.0;
// A touch sound's peak, as heard, stays at least this far under the peak of
// the loudest first layer of its world (the music once a route has started).
constexpr double touchUnderMusicDb = 1.0;

// --- stereo: each route's layers and touch sound lean towards its corner ---
// route index -> position from -1 (left) to 1 (right): CUBES and PYRAM left,
// CITRUS and DODEC right.
constexpr std::array<float, 4> routePan = {-0.3f, 0.3f, 0.3f, -0.3f};

} // namespace mix
