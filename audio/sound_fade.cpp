/*
 * Fades are stepped frame by frame. FadeLevel moves a level between 0 and 1 by dt over the fade's
 * length, and once it reaches 0 it counts silent time. The fade-out and fade-in apply that level
 * to a sound's volume; a fade-out ends by stopping the sound, a fade-in by leaving it at full
 * volume.
 */
#include "audio/sound_fade.h"

#include "audio/mix_levels.h"

#include <algorithm>

bool FadeLevel::lower(float dt, float seconds)
{
    if (level <= 0.0f) {
        silentFor += dt;
        return silentFor >= mix::silentBeforeStopSeconds;
    }
    silentFor = 0.0f;
    // With seconds 0.05 and dt 0.02, the level goes 1, 0.6, 0.2, 0. Two more calls of silence
    // (0.02, then 0.04 ≥ 0.03) are needed before lower returns true.
    level = std::max(0.0f, level - dt / seconds);
    return false;
}

void FadeLevel::raise(float dt, float seconds)
{
    level = std::min(1.0f, level + dt / seconds);
}

void SoundFadeOut::start(sf::Sound& target, float seconds)
{
    cancel();
    // A sound that is not playing, or a length of zero, negative or NaN, stops at once with no
    // fade.
    if (target.getStatus() != sf::SoundSource::Playing || !(seconds > 0.0f)) {
        target.stop();
        return;
    }
    sound = &target;
    fullVolume = target.getVolume();
    length = seconds;
    fade = FadeLevel{};
}

void SoundFadeOut::update(float dt)
{
    if (!sound)
        return;
    if (fade.lower(dt, length)) {
        sound->stop();
        cancel();
        return;
    }
    sound->setVolume(fullVolume * fade.level);
}

void SoundFadeOut::cancel()
{
    // Puts back the volume saved at start, so the next play after a stopped or cut-short fade is
    // at full volume.
    if (sound)
        sound->setVolume(fullVolume);
    sound = nullptr;
}

void SoundFadeIn::start(sf::Sound& target, float seconds)
{
    sound = &target;
    length = seconds;
    fade.level = 0.0f;
    fade.silentFor = 0.0f;
    target.setVolume(0.0f);
    target.play();
}

void SoundFadeIn::update(float dt, float fullVolume)
{
    if (!sound)
        return;
    fade.raise(dt, length);
    sound->setVolume(fullVolume * fade.level);
    if (fade.level >= 1.0f)
        sound = nullptr;
}

void SoundFadeIn::finish(float fullVolume)
{
    if (sound)
        sound->setVolume(fullVolume);
    sound = nullptr;
}
