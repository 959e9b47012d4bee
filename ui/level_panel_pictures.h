#pragma once
// The pause and results panel of a level: its picture, the result line and
// the run's breakdown. Its labels are the interface's; the main loop draws the panel.
#include "ui/results_breakdown.h"

#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Text.hpp>
#include <SFML/Graphics/Texture.hpp>

struct LevelPanelPictures {
    sf::Texture pauseTexture;
    sf::Sprite pauseSprite;
    sf::Text resultText;
    ResultsBreakdown breakdown;
};
