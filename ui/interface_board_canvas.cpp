#include "ui/interface.h"

#include <cmath>

void Interface::prerenderBoard()
{
    boardCanvasReady = false;
    const auto w = static_cast<unsigned>(std::lround(windowWidth));
    const auto h = static_cast<unsigned>(std::lround(windowHeight));
    if (w == 0 || h == 0 || boardTexture.getSize().x == 0) return;
    if (!boardCanvas || boardCanvas->getSize() != sf::Vector2u(w, h)) {
        auto canvas = std::make_unique<sf::RenderTexture>();
        if (!canvas->create(w, h)) return;
        boardCanvas = std::move(canvas);
        boardCanvasSprite.setTexture(boardCanvas->getTexture(), true);
    }
    // Exactly what a frame did: the board on a window cleared to black.
    boardCanvas->clear(sf::Color(0, 0, 0, 255));
    boardCanvas->draw(backgroundSprite);
    boardCanvas->display();
    boardCanvasPosition = backgroundSprite.getPosition();
    boardCanvasScale = backgroundSprite.getScale();
    boardCanvasReady = true;
}

bool Interface::boardCanvasShown() const
{
    return boardCanvasReady && backgroundSprite.getTexture() == &boardTexture &&
           backgroundSprite.getPosition() == boardCanvasPosition && backgroundSprite.getScale() == boardCanvasScale &&
           backgroundSprite.getColor() == sf::Color::White;
}
