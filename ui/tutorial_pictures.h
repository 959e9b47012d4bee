#pragma once
// The tutorial's pictures: the steps shown one over the other and the two
// hints flashed after an early or late grab.
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <cstdint>
#include <vector>

struct TutorialPictures {
    std::vector<sf::Texture> tutorialTextures;
    std::vector<sf::Sprite> tutorialSprites;
    std::int32_t tutorialStep = 0;    // highest step shown
    std::int32_t tutorialFlash = 0;   // a TutorialFlash
    float flashTimer = 0.0f;
};
