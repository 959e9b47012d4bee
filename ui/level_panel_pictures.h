#pragma once
// The pause and results panel of a level: its picture and the result line.
// Its labels are the interface's; the main loop draws the panel.
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Text.hpp>
#include <SFML/Graphics/Texture.hpp>

struct LevelPanelPictures {
    sf::Texture pauseTexture;
    sf::Sprite pauseSprite;
    sf::Text resultText;
};
