#include "ui/interface.h"
#include "board/tutorial_layout.h"
#include "ui/screens.h"
#include "ui/menu_choices.h"
#include <algorithm>

void Interface::draw(sf::RenderTarget& target, sf::RenderStates states) const
{
    const sf::RenderStates& plain = sf::RenderStates::Default;
    sf::RenderStates multiply = states;
    multiply.blendMode = sf::BlendMultiply;
    const int S = screen;

    // The side panel lies behind the menu background, which slides away from it.
    const bool bookPanel = menus.hoveredSide == SideBottom;
    if (S == MainMenu || S == WorldSelect) {
        if (bookPanel) drawPage(target, menus.sidePanelSprite, states);
        else target.draw(menus.sidePanelSprite, states);
    }
    if (S == MakingOf) {
        if (menus.panelOpening || menus.panelClosing) {
            drawPage(target, menus.sidePanelSprite, states);
        } else {
            if (makingOf.pageForward || makingOf.pageBack) drawPage(target, makingOf.nextPageSprite, plain);
            drawPage(target, makingOf.pageSprite, plain);
            if (makingOf.makingOfPage == 0 && !makingOf.pageForward) target.draw(makingOf.volumeAnimSprite, plain);
        }
    }
    // The prerendered board is opaque and covers the window: copied over whatever
    // is there, it gives the same pixels as the board drawn on the cleared window.
    if (boardCanvasShown())
        target.draw(boardCanvasSprite, sf::RenderStates(sf::BlendNone));
    else
        target.draw(backgroundSprite, states);
    // The medallion goes wherever the menu background goes.
    if (backgroundSprite.getTexture() == &centreTexture) {
        sf::RenderStates onBackground = states;
        onBackground.transform.translate(backgroundSprite.getPosition());
        target.draw(medallionSprite, onBackground);
    }
    if (level->bannerVisible) target.draw(hud.bannerSprite, plain);

    // Labels 1 to 3 darken what lies under them. Multiply ignores alpha, so a
    // label dimmed through its colour's alpha (the explore label at first) is
    // blended normally: otherwise it would look as dark as the others.
    if (S == MainMenu || menus.panelClosing) {
        target.draw(labelSprites[LabelTitle], states);
        for (int i = LabelPlay; i <= LabelExplore; ++i)
            target.draw(labelSprites[i], labelSprites[i].getColor().a < 255 ? states : multiply);
    }

    if (S == ExplorePlay || (S == NormalPlay && level->finalStageShown)) {
        target.draw(hud.scoreSprite, states);
        target.draw(hud.hudText, states);
        if (S == NormalPlay) target.draw(hud.hudSubText, states);
    }

    if (S == WorldSelect || S == MakingOf || menus.panelOpening) {
        if (menus.hoveredSide == SideRight) {
            target.draw(labelSprites[LabelNormalList], multiply);
            for (const sf::Sprite& dots : records.dotsSprites) target.draw(dots, states);
            for (const auto& text : records.worldScoreTexts) target.draw(*text, states);
            if (records.tutorialHintShown) target.draw(records.tutorialHint, states);
        } else if (menus.hoveredSide == SideLeft) {
            target.draw(labelSprites[LabelExploreList], multiply);
            for (const auto& text : records.worldTimeTexts) target.draw(*text, states);
        }
    }

    if (S == WorldSelect) {
        if (menus.creatureAnimating) target.draw(menus.creatureSprite, states);
        return;
    }

    if (S == NormalPlay || S == ExplorePlay || S == Results || S == Tutorial)
        keycaps.draw(target, S == Tutorial ? tutorial.tutorialStep : -1);

    // Each step has its own words, so only the current step's picture shows.
    if (S == Tutorial && tutorial.tutorialSprites.size() >= static_cast<std::size_t>(tutorialHeldPictures)) {
        const std::vector<sf::Sprite>& pictures = tutorial.tutorialSprites;
        const int flash = tutorial.tutorialFlash;
        if (flash > 0 && flash <= 2) target.draw(pictures[flash + 4], states);
        if (tutorial.tutorialStep >= 0) target.draw(pictures[tutorialPictureOfStep(tutorial.tutorialStep)], states);
    }
}

void Interface::drawPage(sf::RenderTarget& target, const sf::Sprite& page, const sf::RenderStates& states) const
{
    target.draw(page, states);
    const PictureFit fit = pageFit();
    const sf::Texture* texture = page.getTexture();
    if (texture == nullptr) return;
    // The page's ground goes on to the window's edges where the page does not
    // reach them: its outer columns (or rows), drawn out, travel with it.
    const sf::Vector2i size(texture->getSize());
    const sf::Vector2f at = page.getPosition();
    const sf::Vector2f scale = page.getScale();
    const float pageWidth = static_cast<float>(size.x) * scale.x;
    const float pageHeight = static_cast<float>(size.y) * scale.y;
    sf::Sprite edge(*texture);
    if (fit.left > 0.0f) {
        const float sideWidth = fit.left + 1.0f;
        edge.setScale(sideWidth, scale.y);
        edge.setTextureRect(sf::IntRect(0, 0, 1, size.y));
        edge.setPosition(at.x - sideWidth, at.y);
        target.draw(edge, states);
        edge.setTextureRect(sf::IntRect(size.x - 1, 0, 1, size.y));
        edge.setPosition(at.x + pageWidth, at.y);
        target.draw(edge, states);
    }
    if (fit.top > 0.0f) {
        const float bandHeight = fit.top + 1.0f;
        edge.setScale(scale.x, bandHeight);
        edge.setTextureRect(sf::IntRect(0, 0, size.x, 1));
        edge.setPosition(at.x, at.y - bandHeight);
        target.draw(edge, states);
        edge.setTextureRect(sf::IntRect(0, size.y - 1, size.x, 1));
        edge.setPosition(at.x, at.y + pageHeight);
        target.draw(edge, states);
    }
}
