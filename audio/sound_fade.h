#pragma once
// A sound stopped in one sample clicks. SoundFadeOut lowers it to silence over
// a few frames instead, stops it once it has been silent a while (the audio
// device has then lowered it all the way) and gives it back its volume for the
// next time it plays.
#include <SFML/Audio/Sound.hpp>

// A fade's level, 0 silent to 1 full, for every sound that must not be cut:
// lowered to silence, it says when it has been silent long enough for the
// sound to be stopped or paused (the audio device takes up a new volume only
// at its next update).
struct FadeLevel {
    float level = 1.0f;
    float silentFor = 0.0f;   // seconds at 0 while being lowered

    // One frame of a fade out over `seconds`; true once silent long enough.
    bool lower(float dt, float seconds);
    // One frame of a fade in over `seconds`.
    void raise(float dt, float seconds);
};

class SoundFadeOut {
public:
    // Starts fading `sound` out over `seconds`; a sound that is not playing is
    // simply stopped. The sound must outlive the fade.
    void start(sf::Sound& sound, float seconds);
    // One frame of the fade.
    void update(float dt);
    // The fade ends here: the sound keeps playing (or not) at its own volume.
    void cancel();
    bool running() const { return sound != nullptr; }

private:
    sf::Sound* sound = nullptr;
    float fullVolume = 0.0f;
    float length = 0.0f;
    FadeLevel fade;
};

// A sound brought in from silence: started at volume 0, raised over a while to
// the volume it should have (given every frame, so the sound switch holds).
class SoundFadeIn {
public:
    // Plays `sound` from its start, silent; the sound must outlive the fade.
    void start(sf::Sound& sound, float seconds);
    // One frame of the fade, towards `fullVolume`.
    void update(float dt, float fullVolume);
    // The fade ends here: the sound is left at `fullVolume`, playing.
    void finish(float fullVolume);
    bool running() const { return sound != nullptr; }

private:
    sf::Sound* sound = nullptr;
    float length = 0.0f;
    FadeLevel fade;
};
