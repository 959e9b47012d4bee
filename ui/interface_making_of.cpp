/*
 * Loads making-of slides on demand, one texture slot per slide with a loaded flag, and starts page
 * turns and side-panel openings. turnMakingOfPage only sets up a turn: it loads the target page,
 * places it one window width away and raises pageForward or pageBack. updatePageSlide then moves
 * both pages and releases the page that left. loadTutorial loads the tutorial and rule pictures
 * and fits each to its rectangle on the board.
 */
#include "ui/interface.h"
#include "base/data_folder.h"
#include "ui/return_freed_memory.h"
#include "ui/sprite_pictures.h"
#include "ui/menu_choices.h"
#include "board/tutorial_layout.h"

#include <cmath>

bool Interface::loadMakingOfSlide(unsigned k)
{
    // An index past the slot table is refused without touching any texture.
    if (k >= makingOf.makingOfTextures.size()) return false;
    // A slide already in memory is not read again.
    if (makingOf.makingOfLoaded[k]) return true;
    const std::string file = "graphs/Menu/makingof/mof" + std::to_string(k) + ".jpg";
    if (!makingOf.makingOfTextures[k].loadFromFile(dataFile(file))) return false;
    makingOf.makingOfTextures[k].setSmooth(true);
    makingOf.makingOfLoaded[k] = true;
    // The first page carries the sound switch.
    if (k == 0) {
        if (!makingOf.volumeAnimTexture.loadFromFile(dataFile("graphs/Menu/animVolume.png"))) return false;
        makingOf.volumeAnimTexture.setSmooth(true);
        makingOf.volumeAnimSprite.setScale(layout.uiScale, layout.uiScale);
        // The icon is placed at once at the switch's current frame.
        placeVolumeFrame(soundSwitch.frame);
    }
    return true;
}

void Interface::turnMakingOfPage(bool forward)
{
    // A page cannot turn while a panel or another page is still sliding.
    if (menuSlideRunning()) return;
    const int page = makingOf.makingOfPage;
    int next = 0;
    if (forward) {
        // Forward turns stop once the page index is above 17, so 18 is the furthest a forward turn
        // reaches.
        if (page > 17) return;
        makingOf.pageTravel = layout.windowWidth;
        next = page + 1;
    } else {
        if (page <= 0) return;
        next = page - 1;
        makingOf.pageTravel = -layout.windowWidth;
    }
    // A failed load is only logged; the turn still goes ahead with that slot's texture.
    if (!loadMakingOfSlide(static_cast<unsigned>(next))) *log << "Error loading MoF!" << std::endl;
    showPicture(makingOf.nextPageSprite, makingOf.makingOfTextures[next]);
    // The offset starts at the full travel: one window width to the right for a forward turn, to
    // the left for a backward one.
    makingOf.pageOffset = makingOf.pageTravel;
    const PictureFit fit = pageFit();
    makingOf.pageSprite.setPosition(fit.left, fit.top);
    makingOf.nextPageSprite.setPosition(fit.left + makingOf.pageOffset, fit.top);
    if (forward) makingOf.pageForward = true;
    else makingOf.pageBack = true;
}

void Interface::leaveMakingOf()
{
    makingOf.pageForward = false;
    makingOf.pageBack = false;
    clearMakingOf();
    returnFreedMemory();
}

void Interface::setSidePanelPicture()
{
    if (menus.hoveredSide != SideBottom) {
        // Side panels are stretched to the window like the menu background.
        menus.sidePanelSprite.setScale(layout.windowWidth / referenceCanvasWidth,
                                       layout.windowHeight / referenceCanvasHeight);
        // Only sides 0 to 3 have a texture slot; "no side" keeps the current picture.
        if (menus.hoveredSide >= 0 && menus.hoveredSide < static_cast<int>(menus.sideTextures.size()))
            showPicture(menus.sidePanelSprite, menus.sideTextures[menus.hoveredSide]);
        return;
    }
    // A making-of slide keeps its proportions.
    const float slideScale = pageFit().scale;
    menus.sidePanelSprite.setScale(slideScale, slideScale);
    if (loadMakingOfSlide(static_cast<unsigned>(makingOf.makingOfPage)))
        showPicture(menus.sidePanelSprite, makingOf.makingOfTextures[makingOf.makingOfPage]);
    else
        *log << "error loading mof" << std::endl;
}

void Interface::openSidePanel()
{
    setSidePanelPicture();
    switch (menus.hoveredSide) {
    case SideRight: menus.panelTargetX = layout.windowWidth; menus.panelTargetY = 0.0f; break;
    case SideBottom: menus.panelTargetX = 0.0f; menus.panelTargetY = layout.windowHeight; break;
    case SideLeft: menus.panelTargetX = -layout.windowWidth; menus.panelTargetY = 0.0f; break;
    case SideTop: menus.panelTargetX = 0.0f; menus.panelTargetY = -layout.windowHeight; break;
    default: break;
    }
    if (menus.hoveredSide == SideBottom) {
        if (!loadMakingOfSlide(0)) *log << "error loading mof !" << std::endl;
        showPicture(makingOf.pageSprite, makingOf.makingOfTextures[0]);
    }
    menus.slideProgress = 0.0f;
    // Row texts and dots are brought up to date before the panel becomes visible.
    refreshWorldTexts();
    updateDots();
    // The panel starts at its target offset, fully outside the window. updatePanelSlide then
    // shrinks slideX and slideY toward 0 as ease falls, bringing the panel in.
    menus.slideX = menus.panelTargetX;
    menus.slideY = menus.panelTargetY;
    menus.sidePanelSprite.setPosition(menus.slideX, menus.slideY);
    menus.panelOpening = true;
}

bool Interface::loadTutorial()
{
    tutorial.tutorialTextures.resize(tutorialHeldPictures);
    for (int k = 0; k < tutorialHeldPictures; ++k) {
        // The first tutorialPictureCount files are tut0, tut1 and so on; the rest are rule0
        // onward.
        const std::string file = k < tutorialPictureCount ? "tut" + std::to_string(k)
                                                          : "rule" + std::to_string(k - tutorialPictureCount);
        if (!loadPicture(tutorial.tutorialTextures[k], "graphs/Tuto/" + file + ".png")) return false;
        tutorial.tutorialTextures[k].setSmooth(true);
    }
    tutorial.tutorialSprites.resize(tutorialHeldPictures);
    for (int j = 0; j < tutorialHeldPictures; ++j) {
        sf::Sprite& sprite = tutorial.tutorialSprites[j];
        sprite.setTexture(tutorial.tutorialTextures[j]);
        // Placed on the board like its lanes, so its box keeps off them at any window shape.
        const sf::FloatRect at = boardToWindow(tutorialPictureRect(j), layout.boardFit, layout.boardOffset);
        // The scale is set per axis, so the picture fills its board rectangle exactly even if that
        // changes its proportions.
        sprite.setScale(at.width / static_cast<float>(tutorial.tutorialTextures[j].getSize().x),
                        at.height / static_cast<float>(tutorial.tutorialTextures[j].getSize().y));
        // Rounded to whole pixels.
        sprite.setPosition(std::round(at.left), std::round(at.top));
    }
    return true;
}
