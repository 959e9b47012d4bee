#pragma once
// The resolution variant: which board pictures fit the window's shape, and the
// scales every layout uses.
#include "board/board_fit.h"
#include "board/board_settings.h"
#include <SFML/Graphics/Texture.hpp>
#include <vector>

class Interface;

struct WindowSize {
    unsigned width;
    unsigned height;
};
// The window asked for, shrunk to fit a screen of `screen` when it is larger,
// keeping its shape (each side at least 1 pixel).
WindowSize fitWindowToScreen(WindowSize asked, WindowSize screen);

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
// at `fit` in a window `windowWidth` wide. The creature pictures are borrowed,
// not copied: `atlas` must outlive the settings.
void publishBoardSettings(BoardSettings& board, std::vector<std::vector<sf::Texture>>& atlas, float windowWidth,
                          const BoardFit& fit, float verticalOffset, float rectScale);
// Smooths the creature pictures when the board draws them at another scale
// than 1, and only then (the world list smooths the sheet it shows).
void smoothCreaturePictures(std::vector<std::vector<sf::Texture>>& atlas, float creatureScale);
