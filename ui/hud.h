#pragma once
// What a level shows at the bottom edge and on top: the score picture with its
// two texts, the rise that brings them in, and the final-stage banner.
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Text.hpp>
#include <SFML/Graphics/Texture.hpp>

struct Hud {
    unsigned hudChangesShown = 0;   // the view's HUD numbers the texts were last set from
    sf::Texture scoreTexture;
    sf::Texture bannerTexture;
    sf::Sprite scoreSprite;
    sf::Sprite bannerSprite;
    sf::Text hudText;
    sf::Text hudSubText;
    bool hudRising = false;
    float hudRiseProgress = 0.0f;
    float hudRise = 0.0f;    // rise distance, negative
    float hudBaseY = 0.0f;   // the line the rise starts from
};
