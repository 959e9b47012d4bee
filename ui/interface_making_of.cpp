#include "ui/interface.h"
#include "base/data_folder.h"
#include "ui/return_freed_memory.h"
#include "ui/sprite_pictures.h"
#include "ui/menu_choices.h"
#include "board/tutorial_layout.h"

#include <cmath>

bool Interface::loadMakingOfSlide(unsigned k)
{
    if (k >= makingOfTextures.size()) return false;
    if (makingOfLoaded[k]) return true;
    if (!makingOfTextures[k].loadFromFile(dataFile("graphs/Menu/makingof/mof" + std::to_string(k) + ".jpg"))) return false;
    makingOfTextures[k].setSmooth(true);
    makingOfLoaded[k] = true;
    // The first page carries the sound switch.
    if (k == 0) {
        if (!volumeAnimTexture.loadFromFile(dataFile("graphs/Menu/animVolume.png"))) return false;
        volumeAnimTexture.setSmooth(true);
        volumeAnimSprite.setScale(uiScale, uiScale);
        placeVolumeFrame(soundSwitch.frame);
    }
    return true;
}

void Interface::turnMakingOfPage(bool forward)
{
    if (menuSlideRunning()) return;
    const int page = makingOfPage;
    int next = 0;
    if (forward) {
        if (page > 17) return;
        pageTravel = windowWidth;
        next = page + 1;
    } else {
        if (page <= 0) return;
        next = page - 1;
        pageTravel = -windowWidth;
    }
    if (!loadMakingOfSlide(static_cast<unsigned>(next))) *log << "Error loading MoF!" << std::endl;
    showPicture(nextPageSprite, makingOfTextures[next]);
    pageOffset = pageTravel;
    const float L = letterbox();
    pageSprite.setPosition(0.0f, -L);
    nextPageSprite.setPosition(pageOffset, -L);
    if (forward) pageForward = true;
    else pageBack = true;
}

void Interface::leaveMakingOf()
{
    pageForward = false;
    pageBack = false;
    clearMakingOf();
    returnFreedMemory();
}

void Interface::setSidePanelPicture()
{
    if (hoveredSide != SideBottom) {
        sidePanelSprite.setScale(windowWidth / referenceCanvasWidth, windowHeight / referenceCanvasHeight);
        // Only sides 0 to 3 have a texture slot; "no side" keeps the current picture.
        if (hoveredSide >= 0 && hoveredSide < static_cast<int>(sideTextures.size()))
            showPicture(sidePanelSprite, sideTextures[hoveredSide]);
        return;
    }
    // A making-of slide keeps its proportions: the letterbox stays outside the window.
    sidePanelSprite.setScale(windowWidth / referenceCanvasWidth, windowWidth / referenceCanvasWidth);
    if (loadMakingOfSlide(static_cast<unsigned>(makingOfPage)))
        showPicture(sidePanelSprite, makingOfTextures[makingOfPage]);
    else
        *log << "error loading mof" << std::endl;
}

void Interface::openSidePanel()
{
    setSidePanelPicture();
    switch (hoveredSide) {
    case SideRight: panelTargetX = windowWidth; panelTargetY = 0.0f; break;
    case SideBottom: panelTargetX = 0.0f; panelTargetY = windowHeight; break;
    case SideLeft: panelTargetX = -windowWidth; panelTargetY = 0.0f; break;
    case SideTop: panelTargetX = 0.0f; panelTargetY = -windowHeight; break;
    default: break;
    }
    if (hoveredSide == SideBottom) {
        if (!loadMakingOfSlide(0)) *log << "error loading mof !" << std::endl;
        showPicture(pageSprite, makingOfTextures[0]);
    }
    slideProgress = 0.0f;
    refreshWorldTexts();
    updateDots();
    slideX = panelTargetX;
    slideY = panelTargetY;
    sidePanelSprite.setPosition(slideX, slideY);
    panelOpening = true;
}

bool Interface::loadTutorial()
{
    tutorialTextures.resize(tutorialPictureCount);
    for (int k = 0; k < tutorialPictureCount; ++k) {
        if (!loadPicture(tutorialTextures[k], "graphs/Tuto/tut" + std::to_string(k) + ".png")) return false;
        tutorialTextures[k].setSmooth(true);
    }
    tutorialSprites.resize(tutorialPictureCount);
    for (int j = 0; j < tutorialPictureCount; ++j) {
        sf::Sprite& sprite = tutorialSprites[j];
        sprite.setTexture(tutorialTextures[j]);
        // Placed on the board like its lanes, so its box keeps off them at any window shape.
        const sf::FloatRect at = boardToWindow(tutorialPictureRect(j), boardFit, boardOffset);
        sprite.setScale(at.width / static_cast<float>(tutorialTextures[j].getSize().x),
                        at.height / static_cast<float>(tutorialTextures[j].getSize().y));
        sprite.setPosition(std::round(at.left), std::round(at.top));
    }
    return true;
}
