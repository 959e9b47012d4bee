#pragma once
// The making-of book: its slides, loaded page by page, the page turn and the
// sound switch's icon on the first page.
#include "ui/menu_choices.h"

#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <cstdint>
#include <vector>

struct MakingOfBook {
    // The slots stay for the life of the book; only their pictures come and go.
    std::vector<sf::Texture> makingOfTextures = std::vector<sf::Texture>(makingOfPageCount);
    std::vector<bool> makingOfLoaded = std::vector<bool>(makingOfPageCount, false);
    std::int32_t makingOfPage = 0;
    sf::Sprite pageSprite;
    sf::Sprite nextPageSprite;
    bool pageForward = false;
    bool pageBack = false;
    float pageTravel = 0.0f;
    float pageOffset = 0.0f;
    sf::Texture volumeAnimTexture;
    sf::Sprite volumeAnimSprite;
};
