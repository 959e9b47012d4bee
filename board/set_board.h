#pragma once
// Level set-up of the board settings, before the level's routes are built.
#include "audio/level_sound.h"
#include "board/board_settings.h"
#include <SFML/Graphics/Texture.hpp>
#include <vector>

// The texture and sound lists are borrowed (they must outlive the level); the
// grab texture is copied.
void setBoard(BoardSettings& board, const std::vector<sf::Texture>& homeTextures, const sf::Texture& grabTexture,
              const std::vector<sf::Texture>& gaugeTextures, std::vector<std::vector<LevelSound>>& soundLists,
              float width, float height, float verticalOffset, int world);

// The same without the grab texture: for headless boards, which have no graphics context.
void setBoardLevel(BoardSettings& board, const std::vector<sf::Texture>& homeTextures, const std::vector<sf::Texture>& gaugeTextures,
                   std::vector<std::vector<LevelSound>>& soundLists, float width, float height, float verticalOffset,
                   int world);
