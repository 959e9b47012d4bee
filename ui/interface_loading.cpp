/*
 * Loads the menu and world pictures and the font from the data folder, then lays out the sprites
 * and texts that use them for the window size and uiScale. loadPicture records failedFile on
 * failure, and each loader stops at the first failure and returns false. Texts and sprites that
 * appear later are parked one window width or height outside the window until the slides place
 * them.
 */
#include "ui/interface.h"
#include "base/data_folder.h"
#include "board/board_fit.h"
#include "ui/medallion_place.h"
#include "ui/menu_choices.h"
#include "ui/menu_layout.h"

static void styleText(sf::Text& text, const sf::Font& font, unsigned size, const char* string, sf::Color colour)
{
    text.setFont(font);
    text.setCharacterSize(size);
    text.setString(string);
    text.setFillColor(colour);
}

bool Interface::loadMenuGraphics()
{
    const float W = layout.windowWidth;
    const float H = layout.windowHeight;
    const std::string menu = "graphs/Menu/fondsNus/";
    if (!loadPicture(centreTexture, menu + "centre.jpg")) return false;
    if (!loadPicture(medallionTexture, menu + "medallion.png")) return false;
    if (!loadPicture(levelPanel.pauseTexture, menu + "pause.png")) return false;
    if (!loadPicture(hud.scoreTexture, menu + "score.png")) return false;
    // Only the right and left panels have a picture of their own.
    for (int i : {1, 3})
        if (!loadPicture(menus.sideTextures[i], menu + "side" + std::to_string(i) + ".jpg")) return false;
    for (int i = 0; i < LabelCount; ++i)
        if (!loadPicture(labelTextures[i], "graphs/Menu/texts/" + std::to_string(i) + ".png")) return false;
    if (!loadPicture(records.dotsTexture, "graphs/Menu/texts/dots.png")) return false;
    if (!loadPicture(hud.bannerTexture, "graphs/Tuto/tut7.png")) return false;
    const std::string fontFile = "graphs/SATELLITE.OTF";
    if (!font.loadFromFile(dataFile(fontFile))) {
        // The font's path is recorded the same way loadPicture records a failed picture.
        failedFile = fontFile;
        return false;
    }

    hud.bannerTexture.setSmooth(true);
    hud.bannerSprite.setTexture(hud.bannerTexture, true);
    hud.bannerSprite.setScale(layout.uiScale, layout.uiScale);
    // Centred horizontally at the top edge, using the bounds after scaling.
    hud.bannerSprite.setPosition(W / 2.0f - hud.bannerSprite.getGlobalBounds().width / 2.0f, 0.0f);

    *log << "done loading images" << std::endl;

    styleText(hud.hudText, font, 80, "Congrats!", sf::Color(242, 242, 242, 255));
    styleText(levelPanel.resultText, font, 80, "0", sf::Color(0, 0, 0, 255));
    styleText(hud.hudSubText, font, 40, "0", sf::Color(153, 153, 153, 255));
    for (int i = 0; i < 4; ++i) {
        styleText(*records.worldTimeTexts[i], font, 70, "Locked", sf::Color::Black);
        styleText(*records.worldScoreTexts[i], font, 70, "0 %", sf::Color::Black);
        for (sf::Text* text : {records.worldTimeTexts[i].get(), records.worldScoreTexts[i].get()}) {
            text->setScale(layout.uiScale, layout.uiScale);
            // Parked one window width to the left until placePanelContents positions the rows.
            text->setPosition(-W, 0.0f);
        }
    }
    styleText(records.tutorialHint, font, rowQuietLetters, tutorialHintWords,
              sf::Color(tutorialHintColour.r, tutorialHintColour.g, tutorialHintColour.b));
    records.tutorialHint.setScale(layout.uiScale, layout.uiScale);
    records.tutorialHint.setPosition(-W, 0.0f);
    for (sf::Sprite& dots : records.dotsSprites) {
        dots.setTexture(records.dotsTexture, true);
        dots.setPosition(-W, 0.0f);
        dots.setScale(layout.uiScale, layout.uiScale);
    }

    // Pictures drawn at another size than their own look better smoothed;
    // the dots stay crisp.
    if (W * (1.0f / referenceCanvasWidth) != 1.0f) {
        centreTexture.setSmooth(true);
        levelPanel.pauseTexture.setSmooth(true);
        boardTexture.setSmooth(true);
        hud.scoreTexture.setSmooth(true);
        for (sf::Texture& side : menus.sideTextures) side.setSmooth(true);
        for (sf::Texture& label : labelTextures) label.setSmooth(true);
    }

    hud.scoreSprite.setTexture(hud.scoreTexture, true);
    for (int i = 0; i < LabelCount; ++i) labelSprites[i].setTexture(labelTextures[i], true);
    backgroundSprite.setTexture(centreTexture, true);
    levelPanel.pauseSprite.setTexture(levelPanel.pauseTexture, true);

    // The medallion keeps its own proportions over the stretched background.
    const MedallionPlace medal = medallionPlace(W, H);
    const sf::Vector2u medalSize = medallionTexture.getSize();
    // The medallion is smoothed only when it is drawn scaled.
    medallionTexture.setSmooth(medal.scale != 1.0f);
    medallionSprite.setTexture(medallionTexture, true);
    // With the origin at the texture's centre, the position names the medallion's centre.
    medallionSprite.setOrigin(static_cast<float>(medalSize.x) / 2.0f, static_cast<float>(medalSize.y) / 2.0f);
    medallionSprite.setScale(medal.scale, medal.scale);
    medallionSprite.setPosition(medal.centreX, medal.centreY);

    menus.sidePanelSprite.setScale(W / referenceCanvasWidth, H / referenceCanvasHeight);
    // The level panel covers the board, not the dark sides of a very wide window.
    levelPanel.pauseSprite.setScale(layout.boardFit.width / referenceCanvasWidth, H / referenceCanvasHeight);
    hud.scoreSprite.setScale(layout.uiScale, layout.uiScale);

    for (int i = LabelTitle; i <= LabelExplore; ++i) {
        labelSprites[i].setScale(layout.uiScale, layout.uiScale);
        placeLabel(i, 0.0f, 0.0f);
    }
    // An alpha of 50 dims the explore label; draw then blends it normally instead of multiplying.
    if (level->grabHint) labelSprites[LabelExplore].setColor(sf::Color(255, 255, 255, 50));
    for (int i = LabelNormalList; i < LabelCount; ++i) {
        labelSprites[i].setScale(layout.uiScale, layout.uiScale);
        // The list and level-panel labels start one window height above the window.
        labelSprites[i].setPosition(0.0f, -H);
    }

    const sf::FloatRect score = hud.scoreSprite.getGlobalBounds();
    // Centred horizontally with its bottom on the window's bottom edge.
    hud.scoreSprite.setPosition(W / 2.0f - score.width / 2.0f, H - score.height);

    hud.hudText.setScale(layout.uiScale, layout.uiScale);
    const sf::FloatRect hudBounds = hud.hudText.getGlobalBounds();
    hud.hudText.setPosition(W / 2.0f - hudBounds.width / 2.0f, H - hudTextLift - hudBounds.height);
    for (sf::Text* text : {&levelPanel.resultText, &hud.hudSubText}) {
        text->setScale(layout.uiScale, layout.uiScale);
        const sf::FloatRect bounds = text->getGlobalBounds();
        // Bottom edges sit on resultLineBottom scaled by uiScale.
        text->setPosition(W / 2.0f - bounds.width / 2.0f, resultLineBottom * layout.uiScale - bounds.height);
    }

    // The level panel starts raised by pauseDrop, the same place raiseLevelPanel puts it.
    levelPanel.pauseSprite.setPosition(layout.boardFit.left, -layout.pauseDrop);
    levelPanel.breakdown.build(font, layout);
    // The side panel is parked just past the right edge; openSidePanel gives it its real start.
    menus.sidePanelSprite.setPosition(W, 0.0f);

    // A 4:3 slide that keeps its shape and always shows its band of content.
    const PictureFit page = pageFit();
    makingOf.pageSprite.setScale(page.scale, page.scale);
    makingOf.pageSprite.setPosition(page.left, page.top);
    makingOf.nextPageSprite.setScale(page.scale, page.scale);
    return true;
}

bool Interface::loadWorldGraphics(int world, sf::Texture& buttonTexture, std::vector<sf::Texture>& creatureTextures)
{
    const std::string number = std::to_string(world);
    // The board file name combines the world number and layout.variantName.
    if (!loadPicture(boardTexture, "graphs/Board/plateau_" + number + "_" + layout.variantName + ".jpg")) return false;
    // The board is smoothed only when it is drawn at a scale other than 1.
    if (layout.boardScale != 1.0f) boardTexture.setSmooth(true);
    if (!loadPicture(buttonTexture, "graphs/Button/b" + number + ".png")) return false;
    for (int i = 0; i < 4; ++i)
        if (!loadPicture(creatureTextures[i], "graphs/Slime/p" + number + std::to_string(i) + ".png")) return false;
    return true;
}

bool Interface::loadPicture(sf::Texture& texture, const std::string& file)
{
    if (texture.loadFromFile(dataFile(file))) return true;
    failedFile = file;
    return false;
}
