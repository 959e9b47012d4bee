#pragma once
// What the audio libraries may print on standard error.

// Called once, before the first sound opens the audio device. Unless the
// player asked for OpenAL's log (ALSOFT_LOGLEVEL set), OpenAL and the ALSA
// library it may go through stay quiet: without a sound device they print a
// few lines at every attempt to open one, and SFML makes an attempt for every
// sound file it loads. Then SFML's error stream gets the game's filter
// (sfml_error_filter.h), which says once that the game plays silently.
void prepareAudioDiagnostics();
