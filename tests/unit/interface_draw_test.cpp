// What the Interface draws on each screen, in which order and blend: every
// sprite gets a plain colour and a cell of its own on a small render target.
#include "board/tutorial_layout.h"
#include "interface_window_fixture.h"
#include <SFML/Graphics/RenderTexture.hpp>

namespace {

const sf::Color backdrop(200, 200, 200);

class InterfaceDrawTest : public InterfaceWindowTest {
protected:
    void SetUp() override
    {
        InterfaceWindowTest::SetUp();
        if (IsSkipped()) return;
        paint(iface->backgroundSprite, 0, backdrop);
        iface->backgroundSprite.setScale(4.0f * cells, 4.0f);
    }

    // A 4 x 4 block of one colour in cell `cell`.
    void paint(sf::Sprite& sprite, int cell, sf::Color colour)
    {
        sf::Image image;
        image.create(1, 1, colour);
        textures.push_back(std::make_unique<sf::Texture>());
        ASSERT_TRUE(textures.back()->loadFromImage(image));
        sprite.setTexture(*textures.back(), true);
        sprite.setScale(4.0f, 4.0f);
        sprite.setPosition(4.0f * static_cast<float>(cell), 0.0f);
    }

    sf::Image render()
    {
        sf::RenderTexture target;
        EXPECT_TRUE(target.create(4 * cells, 4));
        target.clear(sf::Color::Black);
        target.draw(*iface);
        target.display();
        return target.getTexture().copyToImage();
    }

    static sf::Color at(const sf::Image& image, int cell) { return image.getPixel(4 * cell + 1, 1); }

    static constexpr int cells = 12;
    std::vector<std::unique_ptr<sf::Texture>> textures;
};

} // namespace

TEST_F(InterfaceDrawTest, PanelContentsOnlyOnTheListsOrWhileOpening)
{
    const sf::Color dots(10, 20, 30), creature(40, 50, 60);
    iface->menus.hoveredSide = SideRight;
    paint(iface->records.dotsSprites[0], 1, dots);
    paint(iface->menus.creatureSprite, 2, creature);
    iface->menus.creatureAnimating = true;

    iface->screen = MainMenu;
    sf::Image menu = render();
    EXPECT_EQ(at(menu, 1), backdrop);
    EXPECT_EQ(at(menu, 2), backdrop);

    iface->menus.panelOpening = true;
    EXPECT_EQ(at(render(), 1), dots);

    iface->menus.panelOpening = false;
    iface->screen = WorldSelect;
    sf::Image list = render();
    EXPECT_EQ(at(list, 1), dots);
    EXPECT_EQ(at(list, 2), creature);
    iface->menus.creatureAnimating = false;
    EXPECT_EQ(at(render(), 2), backdrop);

    // The explore list shows no dots.
    iface->menus.hoveredSide = SideLeft;
    EXPECT_EQ(at(render(), 1), backdrop);
}

TEST_F(InterfaceDrawTest, LabelsOneToThreeDarkenWhatLiesUnderThem)
{
    const sf::Color grey(128, 128, 128);
    paint(iface->labelSprites[LabelTitle], 1, grey);
    paint(iface->labelSprites[LabelMakingOf], 2, grey);
    iface->screen = MainMenu;
    sf::Image menu = render();
    EXPECT_EQ(at(menu, 1), grey);
    const sf::Color multiplied = at(menu, 2);
    EXPECT_NEAR(multiplied.r, 200 * 128 / 255, 1);
    EXPECT_EQ(multiplied.a, 255);

    // Away from the main menu they show only while the panel closes.
    iface->screen = NormalPlay;
    EXPECT_EQ(at(render(), 1), backdrop);
    iface->menus.panelClosing = true;
    EXPECT_EQ(at(render(), 1), grey);
}

TEST_F(InterfaceDrawTest, DimmedExploreLabelLooksFaintUntilItIsFull)
{
    const sf::Color ink(30, 30, 40);
    paint(iface->labelSprites[LabelExplore], 3, ink);
    iface->screen = MainMenu;
    const sf::Color full = at(render(), 3);
    EXPECT_NEAR(full.r, 200 * 30 / 255, 1);

    // As the menu dims it before the first catch.
    iface->labelSprites[LabelExplore].setColor(sf::Color(255, 255, 255, 50));
    const sf::Color faint = at(render(), 3);
    EXPECT_LT(faint.r, backdrop.r);
    EXPECT_GT(faint.r, (full.r + backdrop.r) / 2) << "hardly lighter than the full label";
    EXPECT_EQ(faint.a, 255);
}

TEST_F(InterfaceDrawTest, ScorePictureInExploreAlwaysInNormalOnceTheFinalStageBegins)
{
    const sf::Color score(90, 0, 90);
    paint(iface->hud.scoreSprite, 3, score);
    iface->screen = NormalPlay;
    EXPECT_EQ(at(render(), 3), backdrop);
    view.finalStageShown = true;
    EXPECT_EQ(at(render(), 3), score);
    view.finalStageShown = false;
    iface->screen = ExplorePlay;
    EXPECT_EQ(at(render(), 3), score);
    iface->screen = Results;
    EXPECT_EQ(at(render(), 3), backdrop);
}

TEST_F(InterfaceDrawTest, TutorialShowsOnlyTheCurrentStepOverTheFlashedHint)
{
    // Each picture in a cell of its own: steps 0 to 3, "Well done!", the hints, the rules.
    const int held = tutorialHeldPictures;
    iface->tutorial.tutorialTextures.resize(held);
    iface->tutorial.tutorialSprites.resize(held);
    auto colourOf = [](int picture) { return sf::Color(0, 0, static_cast<sf::Uint8>(10 * (picture + 1))); };
    // (cell 7 is the late hint's own; the rules come after it)
    auto cellOf = [](int picture) { return picture < tutorialTooEarly ? 1 + picture : 2 + picture; };
    for (int j = 0; j < held; ++j)
        if (j != tutorialTooEarly && j != tutorialTooLate) paint(iface->tutorial.tutorialSprites[j], cellOf(j), colourOf(j));
    // The hints share the first step's cell and a cell of their own: drawn first, they end up under the step.
    paint(iface->tutorial.tutorialSprites[tutorialTooEarly], 1, sf::Color(255, 0, 0));
    paint(iface->tutorial.tutorialSprites[tutorialTooLate], 7, sf::Color(0, 255, 0));
    iface->screen = Tutorial;

    iface->tutorial.tutorialStep = -1;
    sf::Image none = render();
    for (int cell = 1; cell <= cellOf(held - 1); ++cell) EXPECT_EQ(at(none, cell), backdrop) << cell;

    // Each step's words replace the last step's: the catches, the rules in
    // turn, then "Well done!", which stays past the last step.
    for (int step : {0, 2, tutorialFirstRuleStep, tutorialWellDoneStep - 1, tutorialWellDoneStep, 12}) {
        iface->tutorial.tutorialStep = step;
        sf::Image shown = render();
        const int current = tutorialPictureOfStep(step);
        for (int j = 0; j < held; ++j) {
            if (j == tutorialTooEarly || j == tutorialTooLate) continue;
            EXPECT_EQ(at(shown, cellOf(j)), j == current ? colourOf(j) : backdrop) << step << " " << j;
        }
    }
    EXPECT_EQ(tutorialPictureOfStep(tutorialFirstRuleStep), tutorialRulePicture(0));
    EXPECT_EQ(tutorialPictureOfStep(tutorialWellDoneStep), tutorialWellDone);

    iface->tutorial.tutorialStep = 1;
    iface->tutorial.tutorialFlash = 2;
    sf::Image flashed = render();
    EXPECT_EQ(at(flashed, 7), sf::Color(0, 255, 0));
    EXPECT_EQ(at(flashed, 1), backdrop);
    iface->tutorial.tutorialStep = 0;
    iface->tutorial.tutorialFlash = 1;
    EXPECT_EQ(at(render(), 1), sf::Color(0, 0, 10));
}

TEST_F(InterfaceDrawTest, MakingOfPagesBehindTheBackgroundWithTheIconOnTheFirstPage)
{
    const sf::Color page(0, 120, 0), icon(120, 0, 0), panel(0, 0, 120);
    paint(iface->makingOf.pageSprite, 1, page);
    paint(iface->makingOf.volumeAnimSprite, 2, icon);
    paint(iface->menus.sidePanelSprite, 1, panel);
    // The background is moved out of the way, as the panel slide leaves it.
    iface->backgroundSprite.setPosition(4.0f * cells, 0.0f);
    iface->screen = MakingOf;
    sf::Image first = render();
    EXPECT_EQ(at(first, 1), page);
    EXPECT_EQ(at(first, 2), icon);

    iface->makingOf.makingOfPage = 1;
    EXPECT_EQ(at(render(), 2), sf::Color::Black);

    // While sliding, the panel picture stands in for the pages.
    iface->menus.panelClosing = true;
    EXPECT_EQ(at(render(), 1), panel);
}

TEST_F(InterfaceDrawTest, MedallionRidesOnTheMenuBackgroundOnly)
{
    sf::Image plain;
    plain.create(1, 1, backdrop);
    ASSERT_TRUE(iface->centreTexture.loadFromImage(plain));
    iface->backgroundSprite.setTexture(iface->centreTexture, true);
    const sf::Color medal(220, 180, 40);
    paint(iface->medallionSprite, 2, medal);
    iface->screen = MainMenu;
    sf::Image menu = render();
    EXPECT_EQ(at(menu, 2), medal);
    EXPECT_EQ(at(menu, 3), backdrop);

    // The background slides one cell to the right: the medallion with it.
    iface->backgroundSprite.setPosition(4.0f, 0.0f);
    iface->menus.panelClosing = true;
    sf::Image sliding = render();
    EXPECT_EQ(at(sliding, 2), backdrop);
    EXPECT_EQ(at(sliding, 3), medal);

    // Over a board the menu background and its medallion are gone.
    paint(iface->backgroundSprite, 0, backdrop);
    iface->backgroundSprite.setScale(4.0f * cells, 4.0f);
    iface->screen = NormalPlay;
    iface->menus.panelClosing = false;
    EXPECT_EQ(at(render(), 2), backdrop);
}
