#pragma once
// After the tutorial's last catch, each rule and then "Well done!" must be read
// before a key turns it or starts the level: the key that made the catch, or
// one pressed a moment later, would otherwise skip it. Times are the level
// clock (totalTime).
constexpr float tutorialStartDelay = 1.0f;

class TutorialGate {
public:
    // A rule or "Well done!" came on screen at `now`.
    void open(float now)
    {
        shownAt = now;
        shown = true;
    }
    void reset() { shown = false; }
    // Whether a key pressed at `now` turns the rule or starts the level.
    bool keyStarts(float now) const { return shown && now - shownAt >= tutorialStartDelay; }

private:
    float shownAt = 0.0f;
    bool shown = false;
};
