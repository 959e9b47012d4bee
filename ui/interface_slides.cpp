/*
 * Time-driven slides for the menu side panel, the level panel, the score HUD and making-of pages.
 * Each update adds dt to a progress value clamped at 1, maps it through ease to place sprites, and
 * at exactly 1 resets progress and clears its flags. Because progress rises by dt, each slide
 * lasts one unit of dt. Panel, level-panel and page slides share menus.slideProgress, and
 * menuSlideRunning keeps a new panel close or page turn from starting during another. The file
 * also places row values and dots and frees making-of slides.
 */
#include "ui/interface.h"
#include "ui/sprite_pictures.h"
#include "ui/label_anchors.h"
#include "ui/world_records.h"
#include "ui/menu_choices.h"
#include "ui/menu_hit_tests.h"
#include <algorithm>

bool Interface::menuSlideRunning() const
{
    return menus.panelOpening || menus.panelClosing || makingOf.pageForward || makingOf.pageBack;
}

void Interface::closeSidePanel()
{
    // Ignored while any panel or page slide runs, so the shared progress is never restarted
    // mid-slide.
    if (menuSlideRunning()) return;
    menus.panelClosing = true;
    menus.creatureAnimating = false;
    // Sets the picture the closing panel shows; the side's position stays where the opening slide
    // left it.
    setSidePanelPicture();
}

void Interface::placePanelContents()
{
    const float W = layout.windowWidth;
    const float H = layout.windowHeight;
    const float s = layout.uiScale;
    const float slideX = menus.slideX;
    const float slideY = menus.slideY;
    const float targetX = menus.panelTargetX;
    const float targetY = menus.panelTargetY;
    if (menus.hoveredSide == SideBottom) {
        const PictureFit page = pageFit();
        // A making-of slide is kept at its fitted offset inside the sliding frame.
        menus.sidePanelSprite.setPosition(slideX + page.left, slideY + page.top);
    } else {
        menus.sidePanelSprite.setPosition(slideX, slideY);
    }
    // The menu background and its labels leave the way the panel comes in.
    backgroundSprite.setPosition(slideX - targetX, slideY - targetY);
    for (int i = LabelTitle; i <= LabelExplore; ++i) placeLabel(i, slideX - targetX, slideY - targetY);

    // Both list columns move with slideX, so they enter alongside the panel.
    const float leftColumn = slideX + listColumnInset * s;
    const float rightColumn =
        slideX + exploreColumnLeft(W, H, static_cast<float>(labelTextures[LabelExploreList].getSize().x));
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
        const auto row = static_cast<std::size_t>(i);
        // A row's middle is the mean of its two edges. Explore rows use edges i and i+1, while
        // score rows use i+1 and i+2, because the first normal row (edges 0 and 1) holds the
        // tutorial hint.
        placeRowValue(*records.worldTimeTexts[row], rightColumn, exploreTimeColumn,
                      (exploreListEdges[row] + exploreListEdges[row + 1]) / 2.0f, exploreRowBoxes.left,
                      exploreRowBoxes.right);
        placeRowValue(*records.worldScoreTexts[row], leftColumn, normalScoreColumn,
                      (normalListEdges[row + 1] + normalListEdges[row + 2]) / 2.0f, normalRowBoxes.left,
                      normalRowBoxes.right);
        records.dotsSprites[row].setPosition(leftColumn + dotsRows[row].x * s, normalListTop * s + dotsRows[row].y * s);
    }
    placeRowValue(records.tutorialHint, leftColumn, normalScoreColumn, (normalListEdges[0] + normalListEdges[1]) / 2.0f,
                  normalRowBoxes.left, normalRowBoxes.right);
}

void Interface::placeRowValue(sf::Text& text, float columnLeft, float centre, float rowMiddle, float boxLeft,
                              float boxRight) const
{
    // Centred under the column's heading and level with the row's name (its
    // letters' middle on the row's middle), but never past the row's box.
    const float s = layout.uiScale;
    const sf::FloatRect b = text.getLocalBounds();
    // least puts the text's left edge at the box's left plus the inset; most puts its right edge
    // at the box's right minus the inset.
    const float least = columnLeft + (boxLeft + exploreTimeInset) * s - b.left * s;
    const float most = columnLeft + (boxRight - exploreTimeInset) * s - (b.left + b.width) * s;
    // The centred x is clamped between the two limits, and max is applied last. For example, if
    // least is 120 and most is 100 because the text is wider than the box, x is 120 and the left
    // edge is kept.
    const float x = std::max(least, std::min(columnLeft + (centre - b.left - b.width / 2.0f) * s, most));
    // The middle of the letters' bounds, scaled by uiScale, lands on the row's middle in window
    // coordinates.
    text.setPosition(x, referenceToWindowY(rowMiddle, layout.windowHeight) - (b.top + b.height / 2.0f) * s);
}

void Interface::updatePanelSlide(float dt)
{
    if (!menus.panelOpening && !menus.panelClosing) return;
    // Clamping guarantees t reaches exactly 1, which the end check below relies on.
    const float t = std::min(1.0f, menus.slideProgress + dt);
    menus.slideProgress = t;
    // Opening uses ease, which falls from about 1 to 0, so the panel comes in from its target
    // offset to 0; closing uses 1 - ease and runs the other way.
    const float share = menus.panelOpening ? ease(t) : 1.0f - ease(t);
    menus.slideX = menus.panelTargetX * share;
    menus.slideY = menus.panelTargetY * share;
    placePanelContents();
    if (t == 1.0f) {
        menus.slideProgress = 0.0f;
        menus.panelOpening = false;
        menus.panelClosing = false;
        // The making-of page index returns to 0 at the end of any panel slide, opening or closing.
        makingOf.makingOfPage = 0;
        // panelMoved is only ever set here, not cleared.
        menus.panelMoved = true;
    }
}

void Interface::raiseLevelPanel()
{
    levelPanel.pauseSprite.setPosition(layout.boardFit.left, -layout.pauseDrop);
    for (int i = LabelPauseQuit; i < LabelCount; ++i) placeLabel(i, 0.0f, -layout.pauseDrop);
}

bool Interface::slideLevelPanel(bool opening, float dt)
{
    const float t = std::min(1.0f, menus.slideProgress + dt);
    menus.slideProgress = t;
    menus.slideX = 0.0f;
    // Opening moves the panel from about -pauseDrop down to 0, into view; closing moves it from
    // about 0 up to -pauseDrop.
    menus.slideY = opening ? -layout.pauseDrop * ease(t) : -layout.pauseDrop * (1.0f - ease(t));
    levelPanel.pauseSprite.setPosition(layout.boardFit.left + menus.slideX, menus.slideY);
    for (int i = LabelPauseQuit; i < LabelCount; ++i) placeLabel(i, menus.slideX, menus.slideY);
    sf::Text& result = levelPanel.resultText;
    result.setPosition(layout.windowWidth / 2.0f + menus.slideX - result.getGlobalBounds().width / 2.0f,
                       referenceToWindowY(resultLineTop, layout.windowHeight) + menus.slideY);
    // Returns true once, on the update that finishes the slide, and leaves progress at 0 for the
    // next slide.
    if (t < 1.0f) return false;
    menus.slideProgress = 0.0f;
    return true;
}

static void centreAt(sf::Transformable& item, const sf::FloatRect& bounds, float windowWidth, float y)
{
    item.setPosition(windowWidth / 2.0f - bounds.width / 2.0f, y);
}

void Interface::startHudRise()
{
    hud.hudBaseY = layout.windowHeight;
    // The rise is the score picture's scaled height, negated so the HUD moves upward.
    hud.hudRise = -static_cast<float>(hud.scoreTexture.getSize().y) * layout.uiScale;
    hud.hudRiseProgress = 0.0f;
    const float W = layout.windowWidth;
    const float H = layout.windowHeight;
    centreAt(hud.scoreSprite, hud.scoreSprite.getGlobalBounds(), W, H);
    centreAt(hud.hudText, hud.hudText.getGlobalBounds(), W, H + hudRiseTextDrop * layout.uiScale);
    centreAt(hud.hudSubText, hud.hudSubText.getGlobalBounds(), W, H + hudRiseSubTextDrop * layout.uiScale);
    hud.hudRising = true;
}

void Interface::updateHudRise(float dt)
{
    if (!hud.hudRising) return;
    const float t = std::min(1.0f, hud.hudRiseProgress + dt);
    hud.hudRiseProgress = t;
    // At t = 0, 1 - ease is about 0.0009, so k is about hudBaseY; at t = 1 it is hudBaseY plus
    // hudRise. For example, with a window 1080 high and a score 120 high, k goes from about 1080
    // to 960.
    const float k = (1.0f - ease(t)) * hud.hudRise + hud.hudBaseY;
    centreAt(hud.scoreSprite, hud.scoreSprite.getGlobalBounds(), layout.windowWidth, k);
    centreAt(hud.hudText, hud.hudText.getGlobalBounds(), layout.windowWidth, k + hudRiseTextDrop * layout.uiScale);
    centreAt(hud.hudSubText, hud.hudSubText.getGlobalBounds(), layout.windowWidth,
             k + hudRiseSubTextDrop * layout.uiScale);
    if (t == 1.0f) {
        hud.hudRiseProgress = 0.0f;
        hud.hudRising = false;
    }
}

void Interface::updatePageSlide(float dt)
{
    if (!makingOf.pageForward && !makingOf.pageBack) return;
    const float t = std::min(1.0f, menus.slideProgress + dt);
    menus.slideProgress = t;
    const PictureFit fit = pageFit();
    // For a forward turn with travel W, the new page moves from fit.left + W to fit.left, and the
    // old page from fit.left to fit.left - W.
    makingOf.pageOffset = makingOf.pageTravel * ease(t);
    makingOf.nextPageSprite.setPosition(fit.left + makingOf.pageOffset, fit.top);
    makingOf.pageSprite.setPosition(fit.left + makingOf.pageOffset - makingOf.pageTravel, fit.top);
    if (t == 1.0f) {
        menus.slideProgress = 0.0f;
        const int leaving = makingOf.makingOfPage;
        if (makingOf.pageForward) ++makingOf.makingOfPage;
        if (makingOf.pageBack) --makingOf.makingOfPage;
        makingOf.pageForward = false;
        makingOf.pageBack = false;
        // After the index changes, the page sprite takes the arrived page's picture and returns to
        // the fitted place, hiding the next-page sprite behind it.
        showPicture(makingOf.pageSprite, makingOf.makingOfTextures[makingOf.makingOfPage]);
        makingOf.pageSprite.setPosition(fit.left, fit.top);
        // A full-screen slide is large: only the page on screen keeps its picture.
        if (leaving != makingOf.makingOfPage) releaseMakingOfSlide(leaving);
    }
}

void Interface::releaseMakingOfSlide(int k)
{
    if (k < 0 || k >= static_cast<int>(makingOf.makingOfTextures.size())) return;
    // The slot stays so the slide can be loaded again into its own place.
    makingOf.makingOfTextures[k] = sf::Texture();
    makingOf.makingOfLoaded[k] = false;
}

void Interface::clearMakingOf()
{
    for (int k = 0; k < static_cast<int>(makingOf.makingOfTextures.size()); ++k) releaseMakingOfSlide(k);
}

void Interface::updateVolumeAnim(float dt)
{
    // The icon is placed again only when soundSwitch.turn returns true.
    if (soundSwitch.turn(dt)) placeVolumeFrame(soundSwitch.frame);
}

void Interface::updateDots()
{
    const sf::Vector2u size = records.dotsTexture.getSize();
    for (int i = 0; i < 4; ++i)
        records.dotsSprites[i].setTextureRect(
            sf::IntRect(0, 0, dotsColumns(size.x, records.worldProgress[i]), static_cast<int>(size.y)));
}

void Interface::updateTutorialFlash(float dt)
{
    if (tutorial.tutorialFlash <= 0) return;
    tutorial.flashTimer += dt;
    // A flash stays up for a little over two units of dt, then tutorialFlash and its timer reset
    // to 0.
    if (tutorial.flashTimer > 2.0f) {
        tutorial.tutorialFlash = 0;
        tutorial.flashTimer = 0.0f;
    }
}
