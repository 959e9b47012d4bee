#pragma once
// The window's numbers: its size, the resolution variant and the scales that
// put reference-canvas positions on it.
#include "board/board_fit.h"
#include "board/reference_canvas.h"

#include <string>

struct WindowLayout {
    float windowWidth = 0.0f;
    float windowHeight = 0.0f;
    float referenceWidth = referenceCanvasWidth;
    float boardScale = 1.0f;
    BoardFit boardFit;
    float uiScale = 1.0f;
    float boardOffset = 0.0f;
    float frameRectScale = 1.0f;   // applied to animation frame rectangles
    float pauseDrop = 0.0f;        // how far the level panel sits above the window
    float aspectRatio = 0.0f;
    std::string variantName;
};
