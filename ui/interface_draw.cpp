#include "ui/interface.h"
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
    if (S == MainMenu || S == WorldSelect) target.draw(sidePanelSprite, states);
    if (S == MakingOf) {
        if (panelOpening || panelClosing) {
            target.draw(sidePanelSprite, states);
        } else {
            if (pageForward || pageBack) target.draw(nextPageSprite, plain);
            target.draw(pageSprite, plain);
            if (makingOfPage == 0 && !pageForward) target.draw(volumeAnimSprite, plain);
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
    if (level->bannerVisible) target.draw(bannerSprite, plain);

    // Labels 1 to 3 darken what lies under them. Multiply ignores alpha, so a
    // label dimmed through its colour's alpha (the explore label at first) is
    // blended normally: otherwise it would look as dark as the others.
    if (S == MainMenu || panelClosing) {
        target.draw(labelSprites[LabelTitle], states);
        for (int i = LabelPlay; i <= LabelExplore; ++i)
            target.draw(labelSprites[i], labelSprites[i].getColor().a < 255 ? states : multiply);
    }

    if (S == ExplorePlay || (S == NormalPlay && level->finalStageShown)) {
        target.draw(scoreSprite, states);
        target.draw(hudText, states);
        if (S == NormalPlay) target.draw(hudSubText, states);
    }

    if (S == WorldSelect || S == MakingOf || panelOpening) {
        if (hoveredSide == SideRight) {
            target.draw(labelSprites[LabelNormalList], multiply);
            for (const sf::Sprite& dots : dotsSprites) target.draw(dots, states);
            for (const auto& text : worldScoreTexts) target.draw(*text, states);
        } else if (hoveredSide == SideLeft) {
            target.draw(labelSprites[LabelExploreList], multiply);
            for (const auto& text : worldTimeTexts) target.draw(*text, states);
        }
    }

    if (S == WorldSelect) {
        if (creatureAnimating) target.draw(creatureSprite, states);
        return;
    }

    if (S == NormalPlay || S == ExplorePlay || S == Results || S == Tutorial)
        keycaps.draw(target, S == Tutorial ? tutorialStep : -1);

    // Each step has its own words, so only the current step's picture shows.
    if (S == Tutorial && tutorialSprites.size() >= 7) {
        if (tutorialFlash > 0 && tutorialFlash <= 2) target.draw(tutorialSprites[tutorialFlash + 4], states);
        if (tutorialStep >= 0) target.draw(tutorialSprites[std::min(tutorialStep, 4)], states);
    }
}
