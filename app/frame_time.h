#pragma once
// A long frame (a stall, a window drag) moves every animation and timer by at
// most one twelfth of a second.
constexpr float longestFrameStep = 1.0f / 12.0f;

inline float limitFrameTime(float frameTime)
{
    if (frameTime > longestFrameStep) return longestFrameStep;
    return frameTime;
}
