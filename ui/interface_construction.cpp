#include "ui/interface.h"
#include "ui/menu_choices.h"

namespace {
// Shown until a level's view is connected: no level, nothing of it on screen.
const LevelView noLevel;
}

Interface::Interface(float width, float height, std::ostream* logStream)
    : level(&noLevel),
      sideTextures(4),
      labelTextures(LabelCount),
      makingOfTextures(makingOfPageCount),
      makingOfLoaded(makingOfPageCount, false),
      labelSprites(LabelCount),
      dotsSprites(4),
      windowWidth(width),
      windowHeight(height),
      aspectRatio(width / height),
      worldProgress(4, 0.0f),
      worldBestScore(4, 0.0f),
      worldBestTime(4, 0.0f),
      log(logStream)
{
    for (int i = 0; i < 4; ++i) {
        worldScoreTexts.push_back(std::make_unique<sf::Text>());
        worldTimeTexts.push_back(std::make_unique<sf::Text>());
    }
    loadProfile();
    creatureAnimating = false;
    frameRectScale = 1.0f;
}

Interface::~Interface() = default;
