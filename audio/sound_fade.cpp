#include "audio/sound_fade.h"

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
    if (left <= 0.0f) {
        sound->stop();
        cancel();
        return;
    }
    left = std::max(0.0f, left - dt);
    sound->setVolume(fullVolume * left / length);
}

void SoundFadeOut::cancel()
{
    if (sound)
        sound->setVolume(fullVolume);
    sound = nullptr;
}
