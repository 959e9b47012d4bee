/*
 * Wraps an sf::Sound behind the bound flag. Each call checks ready() first, so before bind
 * publishes, plays are dropped and reads give zero. The heard volume is the asked volume times the
 * fade, applied again whenever either one changes.
 */
#include "audio/level_sound.h"

#include <algorithm>
#include <cmath>

// A copy takes the other sound's binding state, so the copy of an unbound sound stays silent too.
LevelSound::LevelSound(const LevelSound& other)
    : sound(other.sound), bound(other.ready()), volume(other.volume), fade(other.fade)
{
}

LevelSound& LevelSound::operator=(const LevelSound& other)
{
    sound = other.sound;
    volume = other.volume;
    fade = other.fade;
    bound.store(other.ready(), std::memory_order_release);
    return *this;
}

void LevelSound::bind(const sf::SoundBuffer& buffer, float pan)
{
    sound.setBuffer(buffer);
    // The audio library pans mono sounds by position alone: one on a unit
    // circle round the listener, in front of it, never fading with distance.
    sound.setRelativeToListener(true);
    sound.setAttenuation(0.0f);
    // Pan 0.3 gives (0.3, 0, -0.954), on the unit circle in front of the listener. The max keeps
    // the root real for a pan past ±1: 1.2 gives z = 0.
    sound.setPosition(pan, 0.0f, -std::sqrt(std::max(0.0f, 1.0f - pan * pan)));
    bound.store(true, std::memory_order_release);
}

void LevelSound::play() { if (ready()) sound.play(); }
void LevelSound::pause() { if (ready()) sound.pause(); }
void LevelSound::stop() { if (ready()) sound.stop(); }
void LevelSound::setVolume(float asked)
{
    if (!ready()) return;
    // An unbound sound ignores this call and keeps its earlier volume, 100 by default.
    volume = asked;
    sound.setVolume(volume * fade);
}

void LevelSound::setFade(float gain)
{
    // The fade is stored even when unbound. It reaches the sf::Sound only at the next setVolume or
    // setFade after binding.
    fade = gain;
    if (ready()) sound.setVolume(volume * fade);
}

float LevelSound::pan() const { return ready() ? sound.getPosition().x : 0.0f; }
float LevelSound::getVolume() const { return ready() ? volume : 0.0f; }
float LevelSound::heardVolume() const { return ready() ? sound.getVolume() : 0.0f; }
void LevelSound::setLoop(bool loop) { if (ready()) sound.setLoop(loop); }
void LevelSound::setPlayingOffset(sf::Time offset) { if (ready()) sound.setPlayingOffset(offset); }
sf::Time LevelSound::getPlayingOffset() const { return ready() ? sound.getPlayingOffset() : sf::Time::Zero; }
sf::SoundSource::Status LevelSound::getStatus() const { return ready() ? sound.getStatus() : sf::SoundSource::Stopped; }
