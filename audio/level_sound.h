#pragma once
// A sound of the level in play. The level loader thread binds its buffer while
// the main thread may already be asking it to play: the binding is published
// through an atomic flag (release after the bind, acquire before any use), and
// until it is set every call is a silent no-op and every read gives 0. The main
// thread therefore never touches an sf::Sound that the loader is still binding,
// and the loader never touches one that the main thread uses.
#include <SFML/Audio/Sound.hpp>
#include <SFML/Audio/SoundBuffer.hpp>
#include <atomic>

class LevelSound {
public:
    LevelSound() = default;
    // Copies happen only while no loader runs (when the lists are sized).
    LevelSound(const LevelSound& other);
    LevelSound& operator=(const LevelSound& other);

    // Loader thread: bind the buffer, place the sound at `pan` (-1 left to 1
    // right), then publish.
    void bind(const sf::SoundBuffer& buffer, float pan = 0.0f);
    bool ready() const { return bound.load(std::memory_order_acquire); }
    // Where the sound sits, from -1 (left) to 1 (right); 0 until bound.
    float pan() const;

    // Main thread: no-ops until the buffer is bound.
    void play();
    void pause();
    void stop();
    // The volume the game asks for; it plays at that volume times the fade.
    void setVolume(float volume);
    float getVolume() const;
    // Main thread, bound or not: a level-wide fade (1 = as asked, 0 = silent)
    // on top of the volume, so the route's own volume changes carry on under it.
    void setFade(float gain);
    // What it plays at: the volume times the fade.
    float heardVolume() const;
    void setLoop(bool loop);
    void setPlayingOffset(sf::Time offset);
    sf::Time getPlayingOffset() const;
    sf::SoundSource::Status getStatus() const;

private:
    sf::Sound sound;
    std::atomic<bool> bound{false};
    float volume = 100.0f;   // a bound sound starts at the audio library's full volume
    float fade = 1.0f;
};
