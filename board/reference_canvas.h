#pragma once
// The reference canvas: every layout number of the board, the menus and the
// panels is given on one 2048 x 1536 (4:3) picture. A reference x reaches the
// window by its width over the canvas width, a reference y by its height over
// the canvas height. The generator draws the full-canvas pictures at this size.

// Its size in whole pixels, for pictures drawn at the canvas size.
constexpr int referenceCanvasPixelWidth = 2048;
constexpr int referenceCanvasPixelHeight = 1536;
// The same size for layout arithmetic.
constexpr float referenceCanvasWidth = 2048.0f;
constexpr float referenceCanvasHeight = 1536.0f;

// A reference x or y in window pixels: multiplied by the window's size first,
// then divided by the canvas's, as every placement of the game does it.
constexpr float referenceToWindowX(float x, float windowWidth)
{
    return x * windowWidth / referenceCanvasWidth;
}
constexpr float referenceToWindowY(float y, float windowHeight)
{
    return y * windowHeight / referenceCanvasHeight;
}

// A point on the reference canvas.
struct ReferencePoint {
    float x = 0, y = 0;
};

// A rectangle on the reference canvas.
struct ReferenceBox {
    float left = 0, top = 0, width = 0, height = 0;

    constexpr float right() const { return left + width; }
    constexpr float bottom() const { return top + height; }
    constexpr bool overlaps(const ReferenceBox& other) const
    {
        return left < other.right() && other.left < right() && top < other.bottom() && other.top < bottom();
    }
    constexpr ReferenceBox grown(float margin) const
    {
        return {left - margin, top - margin, width + 2 * margin, height + 2 * margin};
    }
};
