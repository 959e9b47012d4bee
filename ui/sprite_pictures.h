#pragma once
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Texture.hpp>

// Gives a sprite another picture of the same size, keeping its rectangle. A
// sprite whose earlier picture was missing has an empty rectangle; it takes the
// whole new picture instead of staying invisible.
inline void showPicture(sf::Sprite& sprite, const sf::Texture& texture)
{
    const sf::IntRect rect = sprite.getTextureRect();
    sprite.setTexture(texture, rect.width == 0 || rect.height == 0);
}
