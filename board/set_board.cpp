/*
 * Fills a board's settings for a level. setBoard keeps a single owned grab texture across levels
 * and then calls setBoardLevel, which stores only the addresses of the home and gauge textures and
 * sound lists, along with the board's size, vertical offset and world, and derives the board scale
 * from the width.
 */
#include "board/set_board.h"

#include "board/board_settings.h"
#include "board/reference_canvas.h"

#include <memory>

void setBoard(BoardSettings& board, const std::vector<sf::Texture>& homeTextures, const sf::Texture& grabTexture,
              const std::vector<sf::Texture>& gaugeTextures, std::vector<std::vector<LevelSound>>& soundLists,
              float width, float height, float verticalOffset, int world)
{
    // One grab texture for the whole run: later levels copy into the same object,
    // so sprites built earlier never point at a freed texture.
    if (board.grabTexture)
        *board.grabTexture = grabTexture;
    else
        board.grabTexture = std::make_unique<sf::Texture>(grabTexture);
    setBoardLevel(board, homeTextures, gaugeTextures, soundLists, width, height, verticalOffset, world);
}

void setBoardLevel(BoardSettings& board, const std::vector<sf::Texture>& homeTextures, const std::vector<sf::Texture>& gaugeTextures,
                   std::vector<std::vector<LevelSound>>& soundLists, float width, float height, float verticalOffset,
                   int world)
{
    board.homeTextures = &homeTextures;
    board.gaugeTextures = &gaugeTextures;
    board.soundLists = &soundLists;
    board.boardWidth = width;
    board.boardHeight = height;
    board.boardOffsetY = verticalOffset;
    board.world = world;
    // The scale is the board width over the reference canvas width, so a board exactly as wide as
    // that canvas gets 1.
    board.boardScale = width * (1.0f / referenceCanvasWidth);
    // The rect scale goes back to 1 at every level set-up.
    board.rectScale = 1.0f;
}
