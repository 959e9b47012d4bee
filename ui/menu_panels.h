#pragma once
// The main menu and its side panels: the side the pointer chose, the panel's
// slide and the creature that hops beside the chosen row of a world list.
#include "ui/menu_choices.h"

#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <cstdint>
#include <vector>

struct MenuPanels {
    std::int32_t hoveredSide = NoSideChosen;   // a MenuSide
    std::int32_t selectedItem = -1;
    std::vector<sf::Texture> sideTextures = std::vector<sf::Texture>(4);
    sf::Sprite sidePanelSprite;

    // The slide. Its progress and offset also drive the page turns and the
    // level panel: one slide runs at a time.
    bool panelOpening = false;
    bool panelClosing = false;
    bool panelMoved = false;
    float slideProgress = 0.0f;
    float slideX = 0.0f;
    float slideY = 0.0f;
    float panelTargetX = 0.0f;
    float panelTargetY = 0.0f;

    // The list creature; its sheet belongs to the caller.
    sf::Sprite creatureSprite;
    const sf::Texture* creatureTexture = nullptr;
    std::int32_t creatureBaseX = 0;
    std::int32_t creatureBaseY = 0;
    std::int32_t creatureFrame = 0;
    std::int32_t creatureAnimSet = 0;
    std::int32_t creatureAnimKind = 0;
    std::int32_t creatureFrameCount = 0;
    float animTimer = 0.0f;
    bool creatureAnimating = false;
};
