#include "audio/level_sound.h"

LevelSound::LevelSound(const LevelSound& other) : sound(other.sound), bound(other.ready()) {}

LevelSound& LevelSound::operator=(const LevelSound& other)
{
    sound = other.sound;
    bound.store(other.ready(), std::memory_order_release);
    return *this;
}

void LevelSound::bind(const sf::SoundBuffer& buffer)
{
    sound.setBuffer(buffer);
    bound.store(true, std::memory_order_release);
}

void LevelSound::play() { if (ready()) sound.play(); }
void LevelSound::pause() { if (ready()) sound.pause(); }
void LevelSound::stop() { if (ready()) sound.stop(); }
void LevelSound::setVolume(float volume) { if (ready()) sound.setVolume(volume); }
float LevelSound::getVolume() const { return ready() ? sound.getVolume() : 0.0f; }
void LevelSound::setLoop(bool loop) { if (ready()) sound.setLoop(loop); }
void LevelSound::setPlayingOffset(sf::Time offset) { if (ready()) sound.setPlayingOffset(offset); }
sf::Time LevelSound::getPlayingOffset() const { return ready() ? sound.getPlayingOffset() : sf::Time::Zero; }
sf::SoundSource::Status LevelSound::getStatus() const { return ready() ? sound.getStatus() : sf::SoundSource::Stopped; }
