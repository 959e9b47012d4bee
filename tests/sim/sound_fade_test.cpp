// A sound faded out instead of cut: quieter every frame, stopped only once
// silent, and given back its volume for its next start.
#include "audio/sound_fade.h"
#include "audio/mix_levels.h"

#include <SFML/Audio/SoundBuffer.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

struct LoopingSound {
    LoopingSound()
    {
        std::vector<sf::Int16> silence(8000, 0);
        buffer.loadFromSamples(silence.data(), silence.size(), 1, 8000);
        sound.setBuffer(buffer);
        sound.setLoop(true);
        sound.setVolume(60.0f);
        sound.play();
    }
    sf::SoundBuffer buffer;
    sf::Sound sound;
};

} // namespace

TEST(SoundFade, FallsEveryFrameStopsOnceSilentAndKeepsItsVolume)
{
    for (float dt : {1.0f / 60.0f, 1.0f / 12.0f}) {
        SCOPED_TRACE(::testing::Message() << "frame time " << dt);
        LoopingSound loop;
        SoundFadeOut fade;
        fade.start(loop.sound, 0.05f);
        EXPECT_FLOAT_EQ(loop.sound.getVolume(), 60.0f);
        float previous = 60.0f;
        float toSilence = 0.0f;
        float silent = 0.0f;
        for (int frame = 0; frame < 60 && fade.running(); ++frame) {
            fade.update(dt);
            if (!fade.running()) break;
            EXPECT_EQ(loop.sound.getStatus(), sf::SoundSource::Playing);
            if (previous > 0.0f) {
                EXPECT_LT(loop.sound.getVolume(), previous);
                toSilence += dt;
            } else {
                EXPECT_EQ(loop.sound.getVolume(), 0.0f);
                silent += dt;
            }
            previous = loop.sound.getVolume();
        }
        EXPECT_EQ(previous, 0.0f) << "stopped while still heard";
        EXPECT_EQ(loop.sound.getStatus(), sf::SoundSource::Stopped);
        EXPECT_FLOAT_EQ(loop.sound.getVolume(), 60.0f);
        EXPECT_GE(toSilence, std::min(dt, 0.03f));
        EXPECT_LE(toSilence, 0.1f);
        // silent a while before the stop, but not much longer
        EXPECT_GE(silent + dt, mix::silentBeforeStopSeconds);
        EXPECT_LE(silent, mix::silentBeforeStopSeconds + dt);
    }
}

TEST(SoundFade, CancelledItPlaysOnWholeAndAPausedSoundIsJustStopped)
{
    LoopingSound loop;
    SoundFadeOut fade;
    fade.start(loop.sound, 0.05f);
    fade.update(0.02f);
    fade.cancel();
    EXPECT_FALSE(fade.running());
    EXPECT_EQ(loop.sound.getStatus(), sf::SoundSource::Playing);
    EXPECT_FLOAT_EQ(loop.sound.getVolume(), 60.0f);
    fade.update(1.0f);   // nothing left to fade
    EXPECT_EQ(loop.sound.getStatus(), sf::SoundSource::Playing);

    loop.sound.pause();
    fade.start(loop.sound, 0.05f);
    EXPECT_FALSE(fade.running());
    EXPECT_EQ(loop.sound.getStatus(), sf::SoundSource::Stopped);
}

// The results music comes in from silence: playing from the start, rising every
// frame to the volume asked for in that frame (so the sound switch holds), and
// left playing at it.
TEST(SoundFade, ASoundFadedInRisesToTheVolumeOfEachFrameAndPlaysOn)
{
    LoopingSound loop;
    loop.sound.stop();
    SoundFadeIn fade;
    fade.start(loop.sound, 2.0f);
    EXPECT_EQ(loop.sound.getStatus(), sf::SoundSource::Playing);
    EXPECT_FLOAT_EQ(loop.sound.getVolume(), 0.0f);

    const float dt = 1.0f / 60.0f;
    float previous = 0.0f;
    int frames = 0;
    for (; fade.running() && frames < 600; ++frames) {
        fade.update(dt, 60.0f);
        EXPECT_GT(loop.sound.getVolume(), previous);
        previous = loop.sound.getVolume();
    }
    EXPECT_NEAR(frames * dt, 2.0f, 2 * dt);
    EXPECT_FLOAT_EQ(loop.sound.getVolume(), 60.0f);
    EXPECT_EQ(loop.sound.getStatus(), sf::SoundSource::Playing);

    // Muted halfway: silent at once, and still silent when the fade is cut short.
    fade.start(loop.sound, 2.0f);
    for (int f = 0; f < 60; ++f) fade.update(dt, 60.0f);
    fade.update(dt, 0.0f);
    EXPECT_FLOAT_EQ(loop.sound.getVolume(), 0.0f);
    fade.finish(0.0f);
    EXPECT_FALSE(fade.running());
    EXPECT_FLOAT_EQ(loop.sound.getVolume(), 0.0f);
}
