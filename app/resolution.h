#pragma once
// The resolution variant: which board pictures fit the window's shape, and the
// scales every layout uses.
#include "board/board_fit.h"
#include "board/board_settings.h"
#include <SFML/Graphics/Texture.hpp>
#include <vector>

class Interface;

struct ResolutionVariant {
    const char* name;
    float referenceWidth;
    float boardOffset;
};

// The variant for a window aspect ratio (width / height).
ResolutionVariant variantForAspect(float aspectRatio);
// Sets the variant members of the interface and writes the diagnostic line.
void chooseResolution(Interface& iface);
// Fills the board settings the creatures and routes read for a board standing
// at `fit` in a window `windowWidth` wide; smooths the copied creature pictures
// when they are drawn at another scale than 1.
void publishBoardSettings(BoardSettings& board, const std::vector<std::vector<sf::Texture>>& atlas,
                          float windowWidth, const BoardFit& fit, float verticalOffset, float rectScale);
