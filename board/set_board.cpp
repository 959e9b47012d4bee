#include "board/set_board.h"

#include "board/board_settings.h"

void setBoard(const std::vector<sf::Texture>& homeTextures, const sf::Texture& grabTexture,
              const std::vector<sf::Texture>& gaugeTextures, std::vector<std::vector<LevelSound>>& soundLists,
              float width, float height, float verticalOffset, int world)
{
    BoardSettings& board = boardSettings();
    board.homeTextures = &homeTextures;
    board.gaugeTextures = &gaugeTextures;
    board.grabTexture = grabTexture;
    board.soundLists = &soundLists;
    board.boardWidth = width;
    board.boardHeight = height;
    board.boardOffsetY = verticalOffset;
    board.world = world;
    board.boardScale = width * (1.0f / 2048.0f);
    board.rectScale = 1.0f;
}
