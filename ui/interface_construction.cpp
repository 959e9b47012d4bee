#include "ui/interface.h"
#include "ui/menu_choices.h"

Interface::Interface(float width, float height, std::ostream* logStream)
    : sideTextures(4),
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
    volume = 1.0f;
    frameRectScale = 1.0f;
    volumeAnimFrame = 0;
}

Interface::~Interface() = default;
