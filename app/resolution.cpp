#include "app/resolution.h"
#include "board/board_settings.h"
#include "ui/interface.h"

#include <iostream>

ResolutionVariant variantForAspect(float aspectRatio)
{
    // The thresholds are doubles; the ratio is the float widened.
    const double ratio = aspectRatio;
    if (ratio > 1.7767777777302802) return {"1600_900", 1600.0f, 171.0f};
    if (ratio > 1.5989999999525026) return {"1600_1000", 1600.0f, 101.0f};
    return {"2048_1536", 2048.0f, 0.0f};
}

void chooseResolution(Interface& iface)
{
    const float W = iface.windowWidth;
    const float H = iface.windowHeight;
    const ResolutionVariant variant = variantForAspect(iface.aspectRatio);
    iface.variantName = variant.name;
    iface.referenceWidth = variant.referenceWidth;
    iface.boardFit = fitBoard(W, H);
    const float boardWidth = iface.boardFit.width;
    iface.boardScale =
        variant.referenceWidth == 2048.0f ? boardWidth * 0.00048828125f : boardWidth / variant.referenceWidth;
    iface.boardOffset = variant.boardOffset;
    iface.uiScale = H / 1536.0f;
    iface.pauseDrop = iface.uiScale * 1122.0f;
    const float creature = static_cast<float>(0.6 * static_cast<double>(iface.uiScale));
    iface.creatureSprite.setScale(creature, creature);
    std::cerr << "image " << iface.variantName << " rap " << iface.aspectRatio << " imageX" << iface.referenceWidth
              << " scaleX" << iface.boardScale << std::endl;
}

void publishBoardSettings(BoardSettings& board, const std::vector<std::vector<sf::Texture>>& atlas, float windowWidth, const BoardFit& fit,
                          float verticalOffset, float rectScale)
{
    board.offscreenX = windowWidth;
    board.creatureScale = fit.width * 0.00048828125f;
    board.boardLeft = fit.left;
    board.rectScale = rectScale;
    board.creatureOffsetY = verticalOffset;
    board.creatureTextures = atlas;
    if (board.creatureScale != 1.0f) {
        std::cerr << "smoothing !" << std::endl;
        for (auto& route : board.creatureTextures)
            for (auto& texture : route) texture.setSmooth(true);
    }
}
