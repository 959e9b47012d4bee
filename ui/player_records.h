#pragma once
// The player's per-world records, indexed by track, with the outcome of the
// last run, the world lists' rows that show them and the profile they came from.
#include "profile/profile_origin.h"

#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Text.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <fstream>
#include <memory>
#include <vector>

struct PlayerRecords {
    std::vector<float> worldProgress = std::vector<float>(4, 0.0f);
    std::vector<float> worldBestScore = std::vector<float>(4, 0.0f);
    std::vector<float> worldBestTime = std::vector<float>(4, 0.0f);
    bool newRecord = false;
    bool levelComplete = false;
    bool worldCompleted = false;
    std::vector<std::unique_ptr<sf::Text>> worldScoreTexts;
    std::vector<std::unique_ptr<sf::Text>> worldTimeTexts;
    // On the normal list's tutorial row while no world has been played.
    sf::Text tutorialHint;
    bool tutorialHintShown = false;
    sf::Texture dotsTexture;
    std::vector<sf::Sprite> dotsSprites = std::vector<sf::Sprite>(4);   // progress bars of the normal list
    // The profile file as read at start-up; closed before the save.
    std::ifstream profileStream;
    // What start-up found in it: whether the save may replace it.
    ProfileLoad profileLoad;
};
