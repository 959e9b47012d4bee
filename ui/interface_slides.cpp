#include "ui/interface.h"
#include "ui/sprite_pictures.h"
#include "ui/label_anchors.h"
#include "ui/world_records.h"
#include "ui/menu_choices.h"
#include <algorithm>

bool Interface::menuSlideRunning() const
{
    return panelOpening || panelClosing || pageForward || pageBack;
}

void Interface::closeSidePanel()
{
    if (menuSlideRunning()) return;
    panelClosing = true;
    creatureAnimating = false;
    setSidePanelPicture();
}

void Interface::placePanelContents()
{
    const float W = windowWidth;
    const float H = windowHeight;
    const float s = uiScale;
    sidePanelSprite.setPosition(slideX, hoveredSide == SideBottom ? slideY - letterbox() : slideY);
    // The menu background and its labels leave the way the panel comes in.
    backgroundSprite.setPosition(slideX - panelTargetX, slideY - panelTargetY);
    for (int i = LabelTitle; i <= LabelExplore; ++i) placeLabel(i, slideX - panelTargetX, slideY - panelTargetY);

    const float leftColumn = slideX + listColumnInset * s;
    const float rightColumn =
        slideX + W - (static_cast<float>(labelTextures[LabelExploreList].getSize().x) + listColumnInset) * s;
    labelSprites[LabelNormalList].setPosition(leftColumn, referenceToWindowY(normalListTop, H) + slideY);
    labelSprites[LabelExploreList].setPosition(rightColumn, referenceToWindowY(exploreListTop, H) + slideY);
    for (int i : {LabelBackRight, LabelBackLeft}) {
        const float textureWidth = static_cast<float>(labelTextures[i].getSize().x);
        labelSprites[i].setPosition(
            referenceToWindowX(textureWidth * 0.5f + labelAnchors[i].x, W) + slideX - labelSprites[i].getGlobalBounds().width / 2.0f,
            labelAnchors[i].y * s + slideY);
    }
    // The rows follow the panel sideways only.
    for (int i = 0; i < 4; ++i) {
        sf::Text& time = *worldTimeTexts[i];
        const float centred = timeRows[i].x * s - time.getGlobalBounds().width / 2.0f;
        time.setPosition(rightColumn + std::max(centred, (exploreRowBoxes.left + exploreTimeInset) * s),
                         exploreListTop * s + timeRows[i].y * s);
        worldScoreTexts[i]->setPosition(leftColumn + scoreRows[i].x * s, normalListTop * s + scoreRows[i].y * s);
        dotsSprites[i].setPosition(leftColumn + dotsRows[i].x * s, normalListTop * s + dotsRows[i].y * s);
    }
}

void Interface::updatePanelSlide(float dt)
{
    if (!panelOpening && !panelClosing) return;
    const float t = std::min(1.0f, slideProgress + dt);
    slideProgress = t;
    const float share = panelOpening ? ease(t) : 1.0f - ease(t);
    slideX = panelTargetX * share;
    slideY = panelTargetY * share;
    placePanelContents();
    if (t == 1.0f) {
        slideProgress = 0.0f;
        panelOpening = false;
        panelClosing = false;
        makingOfPage = 0;
        panelMoved = true;
    }
}

void Interface::raiseLevelPanel()
{
    pauseSprite.setPosition(0.0f, -pauseDrop);
    for (int i = LabelPauseQuit; i < LabelCount; ++i) placeLabel(i, 0.0f, -pauseDrop);
}

bool Interface::slideLevelPanel(bool opening, float dt)
{
    const float t = std::min(1.0f, slideProgress + dt);
    slideProgress = t;
    slideX = 0.0f;
    slideY = opening ? -pauseDrop * ease(t) : -pauseDrop * (1.0f - ease(t));
    pauseSprite.setPosition(slideX, slideY);
    for (int i = LabelPauseQuit; i < LabelCount; ++i) placeLabel(i, slideX, slideY);
    resultText.setPosition(windowWidth / 2.0f + slideX - resultText.getGlobalBounds().width / 2.0f,
                           referenceToWindowY(resultLineTop, windowHeight) + slideY);
    if (t < 1.0f) return false;
    slideProgress = 0.0f;
    return true;
}

static void centreAt(sf::Transformable& item, const sf::FloatRect& bounds, float windowWidth, float y)
{
    item.setPosition(windowWidth / 2.0f - bounds.width / 2.0f, y);
}

void Interface::startHudRise()
{
    hudBaseY = windowHeight;
    hudRise = -static_cast<float>(scoreTexture.getSize().y) * uiScale;
    hudRiseProgress = 0.0f;
    centreAt(scoreSprite, scoreSprite.getGlobalBounds(), windowWidth, windowHeight);
    centreAt(hudText, hudText.getGlobalBounds(), windowWidth, windowHeight + hudRiseTextDrop * uiScale);
    centreAt(hudSubText, hudSubText.getGlobalBounds(), windowWidth, windowHeight + hudRiseSubTextDrop * uiScale);
    hudRising = true;
}

void Interface::updateHudRise(float dt)
{
    if (!hudRising) return;
    const float t = std::min(1.0f, hudRiseProgress + dt);
    hudRiseProgress = t;
    const float k = (1.0f - ease(t)) * hudRise + hudBaseY;
    centreAt(scoreSprite, scoreSprite.getGlobalBounds(), windowWidth, k);
    centreAt(hudText, hudText.getGlobalBounds(), windowWidth, k + hudRiseTextDrop * uiScale);
    centreAt(hudSubText, hudSubText.getGlobalBounds(), windowWidth, k + hudRiseSubTextDrop * uiScale);
    if (t == 1.0f) {
        hudRiseProgress = 0.0f;
        hudRising = false;
    }
}

void Interface::updatePageSlide(float dt)
{
    if (!pageForward && !pageBack) return;
    const float t = std::min(1.0f, slideProgress + dt);
    slideProgress = t;
    const float L = letterbox();
    pageOffset = pageTravel * ease(t);
    nextPageSprite.setPosition(pageOffset, -L);
    pageSprite.setPosition(pageOffset - pageTravel, -L);
    if (t == 1.0f) {
        slideProgress = 0.0f;
        const int leaving = makingOfPage;
        if (pageForward) ++makingOfPage;
        if (pageBack) --makingOfPage;
        pageForward = false;
        pageBack = false;
        showPicture(pageSprite, makingOfTextures[makingOfPage]);
        pageSprite.setPosition(0.0f, -L);
        // A full-screen slide is large: only the page on screen keeps its picture.
        if (leaving != makingOfPage) releaseMakingOfSlide(leaving);
    }
}

void Interface::releaseMakingOfSlide(int k)
{
    if (k < 0 || k >= static_cast<int>(makingOfTextures.size())) return;
    // The slot stays so the slide can be loaded again into its own place.
    makingOfTextures[k] = sf::Texture();
    makingOfLoaded[k] = false;
}

void Interface::clearMakingOf()
{
    for (int k = 0; k < static_cast<int>(makingOfTextures.size()); ++k) releaseMakingOfSlide(k);
}

void Interface::updateVolumeAnim(float dt)
{
    if (soundSwitch.turn(dt)) placeVolumeFrame(soundSwitch.frame);
}

void Interface::updateDots()
{
    const sf::Vector2u size = dotsTexture.getSize();
    for (int i = 0; i < 4; ++i)
        dotsSprites[i].setTextureRect(
            sf::IntRect(0, 0, dotsColumns(size.x, worldProgress[i]), static_cast<int>(size.y)));
}

void Interface::updateTutorialFlash(float dt)
{
    if (tutorialFlash <= 0) return;
    flashTimer += dt;
    if (flashTimer > 2.0f) {
        tutorialFlash = 0;
        flashTimer = 0.0f;
    }
}
