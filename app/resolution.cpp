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
    for (size_t i = pick; i-- > 0;)
        if (ratio > resolutionVariants[i].minAspect) pick = i;
    const ResolutionVariantRow& row = resolutionVariants[pick];
    return {row.name, static_cast<float>(row.width), static_cast<float>(row.offset)};
}

void chooseResolution(Interface& iface)
{
    const float W = iface.layout.windowWidth;
    const float H = iface.layout.windowHeight;
    const ResolutionVariant variant = variantForAspect(iface.layout.aspectRatio);
    iface.layout.variantName = variant.name;
    iface.layout.referenceWidth = variant.referenceWidth;
    iface.layout.boardFit = fitBoard(W, H);
    const float boardWidth = iface.layout.boardFit.width;
    iface.layout.boardScale = variant.referenceWidth == referenceCanvasWidth ? boardWidth * (1.0f / referenceCanvasWidth)
                                                                      : boardWidth / variant.referenceWidth;
    iface.layout.boardOffset = variant.boardOffset;
    iface.layout.uiScale = H / referenceCanvasHeight;
    iface.layout.pauseDrop = iface.layout.uiScale * panelDrop;
    const float creature = static_cast<float>(0.6 * static_cast<double>(iface.layout.uiScale));
    iface.menus.creatureSprite.setScale(creature, creature);
    std::cerr << "image " << iface.layout.variantName << " rap " << iface.layout.aspectRatio << " imageX" << iface.layout.referenceWidth
              << " scaleX" << iface.layout.boardScale << std::endl;
}

void publishBoardSettings(BoardSettings& board, std::vector<std::vector<sf::Texture>>& atlas, float windowWidth,
                          const BoardFit& fit, float verticalOffset, float rectScale)
{
    board.offscreenX = windowWidth;
    board.creatureScale = fit.width * 0.00048828125f;
    board.boardLeft = fit.left;
    board.rectScale = rectScale;
    board.creatureOffsetY = verticalOffset;
    board.creatureTextures = &atlas;
    if (board.creatureScale != 1.0f) std::cerr << "smoothing !" << std::endl;
    smoothCreaturePictures(atlas, board.creatureScale);
}

void smoothCreaturePictures(std::vector<std::vector<sf::Texture>>& atlas, float creatureScale)
{
    for (auto& route : atlas)
        for (auto& texture : route) texture.setSmooth(creatureScale != 1.0f);
}
