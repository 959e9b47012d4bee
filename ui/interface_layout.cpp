/*
 * Geometry helpers for the interface. It holds the easing curve used by every slide and places
 * labels from reference anchors into window coordinates. It switches the background sprite between
 * the menu picture and the board. It also has thin wrappers that pass the window size and record
 * tables to the hit-test and record functions.
 */
#include "ui/interface.h"
#include "board/board_fit.h"
#include "ui/screens.h"
#include "ui/label_anchors.h"
#include "ui/menu_choices.h"
#include "ui/menu_hit_tests.h"
#include <cmath>

float ease(float t)
{
    // The curve falls from about 0.999 at t = 0 to about 0.0009 near t = 1. Forcing exactly 0 at 1
    // lets every slide end exactly on its target.
    if (t == 1.0f) return 0.0f;
    // A logistic curve centred at t = 0.5, where it gives 0.5; at t = 0 it is 1 / (e^-7 + 1),
    // about 0.99909.
    return 1.0f / (std::exp(7.0f * (2.0f * t - 1.0f)) + 1.0f);
}

PictureFit Interface::pageFit() const
{
    return makingOfPageFit(layout.windowWidth, layout.windowHeight);
}

void Interface::placeLabel(int label, float dx, float dy)
{
    sf::Sprite& sprite = labelSprites[label];
    const float textureWidth = static_cast<float>(labelTextures[label].getSize().x);
    // The label's centre in reference coordinates: half its texture width plus its anchor's x.
    const float centre = textureWidth * 0.5f + labelAnchors[label].x;
    // The level panel's labels stand on the panel, which is laid over the board.
    const float x = label >= LabelPauseQuit ? panelToWindowX(centre, layout.windowWidth, layout.windowHeight)
                                            : referenceToWindowX(centre, layout.windowWidth);
    // Subtracting half the scaled bounds width centres the sprite on x; dy is only an offset added
    // to the anchor's y.
    sprite.setPosition(x + dx - sprite.getGlobalBounds().width / 2.0f,
        referenceToWindowY(labelAnchors[label].y, layout.windowHeight) + dy);
}

void Interface::showMenuBackground()
{
    backgroundSprite.setTexture(centreTexture, true);
    backgroundSprite.setScale(layout.windowWidth / referenceCanvasWidth, layout.windowHeight / referenceCanvasHeight);
}

void Interface::showBoard()
{
    backgroundSprite.setPosition(layout.boardFit.left, 0.0f);
    backgroundSprite.setScale(layout.boardScale, layout.boardScale);
    backgroundSprite.setTexture(boardTexture, true);
    // Runs after the position and scale are set, because prerenderBoard records both to compare
    // later.
    prerenderBoard();
}

void Interface::hideMenu()
{
    showMenuBackground();
    // Parked one window width to the left, fully outside the window.
    backgroundSprite.setPosition(-layout.windowWidth, 0.0f);
    screen = WorldSelect;
    menus.selectedItem = -1;
}

int Interface::sideAt(float x, float y) const { return sideOfWindow(x, y, layout.windowHeight, layout.aspectRatio); }

int Interface::buttonAt(float x, float y) const { return panelButtonAt(x, y, layout.windowWidth, layout.windowHeight); }

int Interface::menuItemAt(float x, float y) const
{
    return exploreListItemAt(x, y, layout.windowWidth, layout.windowHeight, records.worldProgress);
}

int Interface::panelItemAt(float x, float y) const
{
    return normalListItemAt(x, y, layout.windowWidth, layout.windowHeight);
}

int Interface::nextOpenWorld(int from, bool forward) const
{
    return nextCompletedRow(records.worldProgress, from, forward);
}

bool Interface::noWorldOpen() const { return noRowCompleted(records.worldProgress); }

void Interface::resetRecords()
{
    for (std::vector<float>* table : {&records.worldProgress, &records.worldBestScore, &records.worldBestTime})
        for (float& value : *table) value = 0.0f;
}
