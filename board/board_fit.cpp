#include "board/board_fit.h"
#include "board/reference_canvas.h"

#include <cmath>

BoardFit fitBoard(float windowWidth, float windowHeight)
{
    // Compared without rounding, so a true 16:9 screen keeps the full width.
    const bool widerThanBoard =
        static_cast<double>(windowWidth) * boardAspectHeight > static_cast<double>(windowHeight) * boardAspectWidth;
    if (!widerThanBoard) return {windowWidth, 0.0f};
    const float width = static_cast<float>(windowHeight * boardAspectWidth / boardAspectHeight);
    return {width, std::floor((windowWidth - width) / 2.0f)};
}

float pictureLetterbox(float windowWidth, float windowHeight)
{
    return (windowWidth * referenceCanvasHeight / referenceCanvasWidth - windowHeight) * 0.5f;
}

PictureFit fitPicture(float windowWidth, float windowHeight, float bandTop, float bandBottom)
{
    const float byWidth = windowWidth / referenceCanvasWidth;
    const float band = bandBottom - bandTop;
    // Compared without rounding, so a screen that shows the band exactly keeps the full width.
    if (static_cast<double>(band) * windowWidth <= static_cast<double>(windowHeight) * referenceCanvasWidth)
        return {byWidth, 0.0f, -pictureLetterbox(windowWidth, windowHeight)};
    const float scale = windowHeight / band;
    return {scale, std::round((windowWidth - referenceCanvasWidth * scale) / 2.0f), -bandTop * scale};
}
