/*
 * A press flips the volume at once and steps the icon off its resting frame; turn then moves it
 * one frame each twelfth of a second until it rests again.
 */
#include "audio/sound_switch.h"

namespace {
// The icon turns at twelve frames a second.
constexpr float frameSeconds = 1.0f / 12.0f;
}

void SoundSwitch::toggle()
{
    if (frame == soundOnFrame) {
        volume = 0.0f;
        frame = soundOnFrame + 1;
        turningToMuted = true;
        frameTimer = 0.0f;
    } else if (frame == mutedFrame) {
        volume = 1.0f;
        frame = mutedFrame - 1;
        turningToMuted = false;
        frameTimer = 0.0f;
    }
}

bool SoundSwitch::turn(float dt)
{
    if (frame <= soundOnFrame || frame >= mutedFrame) return false;
    frameTimer += dt;
    if (!(frameTimer > frameSeconds)) return false;
    // Subtracting keeps the leftover time, so frames stay twelve a second.
    frameTimer -= frameSeconds;
    frame += turningToMuted ? 1 : -1;
    return true;
}
