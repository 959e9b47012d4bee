/*
 * Derives the layout's scales from the window's size and shape, and fills the settings the board's
 * creatures read. variantForAspect picks a row of resolutionVariants by aspect ratio, and
 * chooseResolution turns that row and the fitted board into the interface layout's scales.
 * publishBoardSettings stores the board's place and scale and lends the creature textures.
 * fitWindowToScreen shrinks an asked window to the screen, keeping its shape.
 */
#include "app/resolution.h"
#include "board/board_settings.h"
#include "board/reference_canvas.h"
#include "board/resolution_variants.h"
#include "ui/interface.h"
#include "ui/menu_layout.h"

#include <iostream>

ResolutionVariant variantForAspect(float aspectRatio)
{
    // The bounds are doubles; the ratio is the float widened.
    const double ratio = aspectRatio;
    size_t pick = resolutionVariants.size() - 1;   // the last row takes any ratio
    // Scanning from the second-to-last row up to the first, this keeps the first row whose
    // minAspect is strictly below the ratio; a ratio equal to a bound does not pick that row. A
    // ratio above no bound keeps the last row.
    for (size_t i = pick; i-- > 0;)
        if (ratio > resolutionVariants[i].minAspect) pick = i;
    const ResolutionVariantRow& row = resolutionVariants[pick];
    return {row.name, static_cast<float>(row.width), static_cast<float>(row.offset)};
}

void chooseResolution(Interface& iface)
{
    WindowLayout& layout = iface.layout;
    const float W = layout.windowWidth;
    const float H = layout.windowHeight;
    const ResolutionVariant variant = variantForAspect(layout.aspectRatio);
    layout.variantName = variant.name;
    layout.referenceWidth = variant.referenceWidth;
    layout.boardFit = fitBoard(W, H);
    const float boardWidth = layout.boardFit.width;
    // The board scale is the fitted board width over the variant's reference width. For the full
    // reference canvas it multiplies by the reciprocal instead of dividing.
    layout.boardScale = variant.referenceWidth == referenceCanvasWidth ? boardWidth * (1.0f / referenceCanvasWidth)
                                                                       : boardWidth / variant.referenceWidth;
    layout.boardOffset = variant.boardOffset;
    layout.uiScale = H / referenceCanvasHeight;
    layout.pauseDrop = layout.uiScale * panelDrop;
    // The menu creature is drawn at 0.6 of the UI scale, worked out in double; a UI scale of 0.5
    // gives 0.3.
    const float creature = static_cast<float>(0.6 * static_cast<double>(layout.uiScale));
    iface.menus.creatureSprite.setScale(creature, creature);
    std::cerr << "image " << layout.variantName << " rap " << layout.aspectRatio << " imageX" << layout.referenceWidth
              << " scaleX" << layout.boardScale << std::endl;
}

void publishBoardSettings(BoardSettings& board, std::vector<std::vector<sf::Texture>>& atlas, float windowWidth,
                          const BoardFit& fit, float verticalOffset, float rectScale)
{
    board.offscreenX = windowWidth;
    // 0.00048828125 is 1/2048, so a board fitted 2048 wide draws creatures at scale 1, and one
    // 1024 wide at 0.5.
    board.creatureScale = fit.width * 0.00048828125f;
    board.boardLeft = fit.left;
    board.rectScale = rectScale;
    board.creatureOffsetY = verticalOffset;
    board.creatureTextures = &atlas;
    if (board.creatureScale != 1.0f) std::cerr << "smoothing !" << std::endl;
    // Any scale other than exactly 1 turns smoothing on for every creature texture; a scale of
    // exactly 1 turns it off.
    smoothCreaturePictures(atlas, board.creatureScale);
}

void smoothCreaturePictures(std::vector<std::vector<sf::Texture>>& atlas, float creatureScale)
{
    for (auto& route : atlas)
        for (auto& texture : route) texture.setSmooth(creatureScale != 1.0f);
}

WindowSize fitWindowToScreen(WindowSize asked, WindowSize screen)
{
    if (asked.width <= screen.width && asked.height <= screen.height) return asked;
    // The smaller of the two shrink factors, in whole numbers: no rounding
    // may push a side past the screen.
    const unsigned long long w = asked.width;
    const unsigned long long h = asked.height;
    WindowSize fitted{};
    // The two cross products are compared in 64-bit integers to pick the tighter side without
    // floats. For example, 3840x2160 on a 1920x1200 screen: 1920*2160 <= 1200*3840, so the width
    // becomes 1920 and the height 2160*1920/3840 = 1080.
    if (screen.width * h <= screen.height * w) {
        fitted = {screen.width, static_cast<unsigned>(h * screen.width / w)};
    } else {
        fitted = {static_cast<unsigned>(w * screen.height / h), screen.height};
    }
    // Integer division can give 0 for a very thin window; each side is raised to at least 1.
    if (fitted.width == 0) fitted.width = 1;
    if (fitted.height == 0) fitted.height = 1;
    return fitted;
}
