/*
 * Keeps an offscreen, window-sized copy of the board so a frame can copy it instead of drawing the
 * scaled board sprite. prerenderBoard fills the copy and records the sprite's position and scale.
 * boardCanvasShown lets the copy stand in only while the background still shows the board with
 * that position and scale and a white colour.
 */
#include "ui/interface.h"

#include <cmath>

bool Interface::makeBoardCanvas()
{
    // The window size is rounded to whole pixels, e.g. 1279.6 becomes 1280; a size that rounds to
    // 0 gives no canvas.
    const auto w = static_cast<unsigned>(std::lround(layout.windowWidth));
    const auto h = static_cast<unsigned>(std::lround(layout.windowHeight));
    if (w == 0 || h == 0) return false;
    // A canvas already at this size is kept, so calling prerenderBoard again does not reallocate
    // it.
    if (boardCanvas && boardCanvas->getSize() == sf::Vector2u(w, h)) return true;
    auto canvas = std::make_unique<sf::RenderTexture>();
    if (!canvas->create(w, h)) return false;
    boardCanvas = std::move(canvas);
    boardCanvasSprite.setTexture(boardCanvas->getTexture(), true);
    return true;
}

void Interface::prerenderBoard()
{
    boardCanvasReady = false;
    if (boardTexture.getSize().x == 0 || !makeBoardCanvas()) return;
    // Exactly what a frame did: the board on a window cleared to black.
    boardCanvas->clear(sf::Color(0, 0, 0, 255));
    boardCanvas->draw(backgroundSprite);
    boardCanvas->display();
    // Stored so that boardCanvasShown can tell when the background has since moved or been
    // rescaled.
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
