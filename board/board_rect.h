#pragma once
// A rectangle in reference pixels of the 2048 x 1536 board.
struct BoardRect {
    float left = 0, top = 0, width = 0, height = 0;

    constexpr float right() const { return left + width; }
    constexpr float bottom() const { return top + height; }
    constexpr bool overlaps(const BoardRect& other) const
    {
        return left < other.right() && other.left < right() && top < other.bottom() && other.top < bottom();
    }
    constexpr BoardRect grown(float margin) const
    {
        return {left - margin, top - margin, width + 2 * margin, height + 2 * margin};
    }
};

// The rows of the board every variant shows (16:9 shows 171 to 1323, the
// 16:10 variant 101 to 1381 and down to 1253 just below 16:9; 4:3 all of it).
constexpr float boardSafeTop = 175.0f;
constexpr float boardSafeBottom = 1250.0f;
