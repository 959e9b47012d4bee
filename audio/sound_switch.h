#pragma once
// The sound on/off switch of the making-of page. Every volume of the game is
// multiplied by `volume`. Its icon turns over frames 1 to 7 between its two
// resting frames, and a press while it turns is ignored, so one press is one
// change however quickly the player clicks.
struct SoundSwitch {
    static constexpr int soundOnFrame = 0;
    static constexpr int mutedFrame = 8;

    float volume = 1.0f;        // 1 with sound on, 0 muted
    int frame = soundOnFrame;   // the icon's frame
    bool turningToMuted = false;
    float frameTimer = 0.0f;

    // Flips the sound and starts the icon turning; nothing while it turns.
    void toggle();
    // Moves the icon on by the frame time; true when it showed a new frame.
    bool turn(float dt);
};
