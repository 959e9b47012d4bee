#include "ui/interface.h"
#include "ui/menu_choices.h"

namespace {
// Shown until a level's view is connected: no level, nothing of it on screen.
const LevelView noLevel;
}

Interface::Interface(float width, float height, std::ostream* logStream)
    : level(&noLevel),
      labelTextures(LabelCount),
      labelSprites(LabelCount),
      log(logStream)
{
    layout.windowWidth = width;
    layout.windowHeight = height;
    layout.aspectRatio = width / height;
    for (int i = 0; i < 4; ++i) {
        records.worldScoreTexts.push_back(std::make_unique<sf::Text>());
        records.worldTimeTexts.push_back(std::make_unique<sf::Text>());
    }
    loadProfile();
    menus.creatureAnimating = false;
    layout.frameRectScale = 1.0f;
}

Interface::~Interface() = default;
