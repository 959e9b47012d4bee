#pragma once
// A long frame (a stall, a window drag) moves every animation and timer by at
// most one twelfth of a second.
inline float limitFrameTime(float frameTime)
{
    if (frameTime > 0.08333333333333333) return 1.0f / 12.0f;
    return frameTime;
}
