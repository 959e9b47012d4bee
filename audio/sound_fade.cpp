#include "audio/sound_fade.h"

#include "audio/mix_levels.h"

#include <algorithm>

void SoundFadeOut::start(sf::Sound& target, float seconds)
{
    cancel();
    if (target.getStatus() != sf::SoundSource::Playing || !(seconds > 0.0f)) {
        target.stop();
        return;
    }
    sound = &target;
    fullVolume = target.getVolume();
    length = seconds;
    left = seconds;
}

void SoundFadeOut::update(float dt)
{
    if (!sound)
        return;
    // Past the end of the fade the time left runs on below 0: the sound stays
    // silent for silentBeforeStopSeconds before it stops.
    if (left <= -mix::silentBeforeStopSeconds) {
        sound->stop();
        cancel();
        return;
    }
    left -= dt;
    sound->setVolume(fullVolume * std::max(0.0f, left) / length);
}

void SoundFadeOut::cancel()
{
    if (sound)
        sound->setVolume(fullVolume);
    sound = nullptr;
}
