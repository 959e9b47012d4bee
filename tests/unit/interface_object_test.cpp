// The Interface object: construction, records and texts, slides and animations,
// making-of pages, the menu creature and the asset loaders.
#include "app/level_display.h"
#include "board/anim_tables.h"
#include "board/tutorial_layout.h"
#include "ui/label_anchors.h"
#include "ui/menu_hit_tests.h"
#include "interface_window_fixture.h"
#include <cmath>
#include <fstream>

namespace {

// Scales a reference-canvas coordinate by 900/1536 to the pixel value the label and panel checks
// expect. For example, ref(184) = 184 × 900 / 1536 = 107.8125 and ref(72) = 42.1875.
float ref(float reference) { return reference * 900.0f / 1536.0f; }

} // namespace

// The fixture builds the Interface with no profile on disk, so this checks the defaults a first
// start leaves behind.
TEST_F(InterfaceWindowTest, StartsOnTheMainMenuWithAFreshProfile)
{
    // With no saved profile, construction writes exactly one log line and leaves a profile.zob in
    // the working directory.
    EXPECT_EQ(log.str(), "creating new profile\n");
    EXPECT_TRUE(std::filesystem::exists("profile.zob"));
    EXPECT_EQ(iface->screen, 0);
    // Side 4 is NoSideChosen, and selected item -1 means no menu row is picked.
    EXPECT_EQ(iface->menus.hoveredSide, 4);
    EXPECT_EQ(iface->menus.selectedItem, -1);
    EXPECT_EQ(iface->soundSwitch.volume, 1.0f);
    EXPECT_TRUE(iface->level->grabHint);
    EXPECT_FALSE(iface->level->panel.shown);
    EXPECT_FLOAT_EQ(iface->layout.aspectRatio, W / H);
    // All 19 making-of texture slots exist from the start, even though none is loaded yet;
    // clearMakingOf later keeps this count too.
    EXPECT_EQ(iface->makingOf.makingOfTextures.size(), 19u);
    EXPECT_EQ(iface->labelSprites.size(), 18u);
    EXPECT_EQ(iface->records.worldScoreTexts.size(), 4u);
    EXPECT_EQ(iface->records.worldTimeTexts.size(), 4u);
    EXPECT_TRUE(iface->noWorldOpen());
}

TEST_F(InterfaceWindowTest, ReadsTheSavedProfileAndSavesItBack)
{
    // Progress is indexed by track, not by world. One full entry is enough to make noWorldOpen
    // false after reloading.
    iface->records.worldProgress = {1.0f, 0.25f, 0.0f, 0.5f};
    iface->records.worldBestScore[1] = 640.0f;
    iface->saveProfile();
    // A second Interface reads back the file that saveProfile just wrote. It shares the same log,
    // so any load error would show up there.
    Interface again(W, H, &log);
    EXPECT_EQ(again.records.worldProgress, (std::vector<float>{1.0f, 0.25f, 0.0f, 0.5f}));
    EXPECT_EQ(again.records.worldBestScore[1], 640.0f);
    EXPECT_FALSE(again.noWorldOpen());
    // With track 0 complete, asking for the next open world from 3 without the explore flag gives
    // 0.
    EXPECT_EQ(again.nextOpenWorld(3, false), 0);
    // resetRecords clears progress and best scores in memory, so the same object reports no world
    // open again.
    again.resetRecords();
    EXPECT_TRUE(again.noWorldOpen());
    EXPECT_EQ(again.records.worldBestScore[1], 0.0f);
}

TEST_F(InterfaceWindowTest, AFirstRunsTutorialRowSaysStartHereUntilAWorldIsPlayed)
{
    // A fresh profile has no record anywhere, so refreshing the list texts turns on the tutorial
    // row's hint.
    iface->refreshWorldTexts();
    EXPECT_TRUE(iface->records.tutorialHintShown);
    // The arguments are score, progress, time, explore flag and world. Any recorded progress, even
    // 0.1 in world 1, is enough to turn the hint off.
    showRunResult(view, *iface, 20, 0.1f, 0.0f, false, 1);
    EXPECT_FALSE(iface->records.tutorialHintShown);
}

TEST_F(InterfaceWindowTest, RunResultSetsFlagsTextsAndStartsTheResultsOnce)
{
    // Only track 3 has progress, at 0.5, so a full normal run in world 0 (track 3) both beats it
    // and completes it.
    iface->records.worldProgress = {0.0f, 0.0f, 0.0f, 0.5f};
    // Both flags are set beforehand so the test can see that showRunResult clears them.
    view.bannerVisible = true;
    view.panel.moved = true;
    // World 0 writes into index 3 of the record arrays. That is why score text 3 shows 1520 while
    // score text 0 still says "not yet".
    showRunResult(view, *iface, 1520, 1.0f, 0.0f, false, 0);   // world 0 is track 3
    EXPECT_TRUE(iface->records.newRecord);
    EXPECT_TRUE(iface->records.levelComplete);
    EXPECT_TRUE(iface->records.worldCompleted);
    EXPECT_FALSE(view.bannerVisible);
    EXPECT_FALSE(view.panel.moved);
    EXPECT_EQ(iface->levelPanel.resultText.getString().toAnsiString(), "Score: 1520");
    EXPECT_EQ(iface->records.worldScoreTexts[3]->getString().toAnsiString(), "1520");
    EXPECT_EQ(iface->records.worldScoreTexts[0]->getString().toAnsiString(), "not yet");
    // Track 3 now has progress 1.0 but no explore time, so it reads "not yet". Track 0 has
    // progress 0, below the 1.0 an open time needs, so it reads "locked".
    EXPECT_EQ(iface->records.worldTimeTexts[3]->getString().toAnsiString(), "not yet");   // open, never explored
    EXPECT_EQ(iface->records.worldTimeTexts[0]->getString().toAnsiString(), "locked");
    // Words stand in for values quieter than the values themselves.
    EXPECT_LT(iface->records.worldTimeTexts[0]->getCharacterSize(), iface->records.worldScoreTexts[3]->getCharacterSize());
    // The placeholder words share one colour across the time and score columns, and real values
    // use a different one.
    EXPECT_EQ(iface->records.worldTimeTexts[3]->getFillColor(), iface->records.worldScoreTexts[0]->getFillColor());
    EXPECT_NE(iface->records.worldTimeTexts[3]->getFillColor(), iface->records.worldScoreTexts[3]->getFillColor());
    // The first result starts the results panel sliding in and marks it shown.
    EXPECT_TRUE(view.panel.opening);
    EXPECT_TRUE(view.panel.shown);

    // The slide brings the results down; a second result while they are shown
    // changes the texts but starts nothing new.
    slideLevelPanel(view.panel, *iface, 1.0f);
    // A one-second slide finishes the opening, so the second result arrives while the panel is
    // already resting on screen.
    ASSERT_FALSE(view.panel.opening);
    // This is an explore result in world 0 with time 83.45. The text cuts it to one decimal, 83.4,
    // rather than rounding it.
    showRunResult(view, *iface, 0, 0.0f, 83.45f, true, 0);
    EXPECT_FALSE(view.panel.opening);
    // newRecord stays set from the earlier run, but a run with zero progress does not count as a
    // completed level.
    EXPECT_TRUE(iface->records.newRecord);
    EXPECT_FALSE(iface->records.levelComplete);
    EXPECT_EQ(iface->levelPanel.resultText.getString().toAnsiString(), "Time: 83.4s");
    EXPECT_EQ(iface->records.worldTimeTexts[3]->getString().toAnsiString(), "83.4s");
}

TEST_F(InterfaceWindowTest, UpdateDotsShowsTheProgressOfEachRow)
{
    // The dots texture is 201 pixels wide, so the expected widths fit 1 + progress × 200. For
    // example, 0.5 gives 101, 0 gives 1, 1 gives 201 and 0.25 gives 51.
    ASSERT_TRUE(iface->records.dotsTexture.create(201, 12));
    iface->records.worldProgress = {0.5f, 0.0f, 1.0f, 0.25f};
    iface->updateDots();
    EXPECT_EQ(iface->records.dotsSprites[0].getTextureRect(), sf::IntRect(0, 0, 101, 12));
    EXPECT_EQ(iface->records.dotsSprites[1].getTextureRect(), sf::IntRect(0, 0, 1, 12));
    EXPECT_EQ(iface->records.dotsSprites[2].getTextureRect(), sf::IntRect(0, 0, 201, 12));
    EXPECT_EQ(iface->records.dotsSprites[3].getTextureRect(), sf::IntRect(0, 0, 51, 12));
}

TEST_F(InterfaceWindowTest, SidePanelSlidesInFromTheChosenSideAndLeavesTheSameWay)
{
    // Opening from the right side starts the panel one window width to the right, at slideX = W.
    iface->menus.hoveredSide = SideRight;
    iface->openSidePanel();
    EXPECT_TRUE(iface->menus.panelOpening);
    EXPECT_EQ(iface->menus.slideX, W);
    EXPECT_EQ(iface->menus.sidePanelSprite.getPosition(), sf::Vector2f(W, 0.0f));

    // Half the slide time moves slideX halfway. The background follows at slideX − W, so it leaves
    // to the left as the panel comes in.
    iface->updatePanelSlide(0.5f);
    EXPECT_FLOAT_EQ(iface->menus.slideX, W * 0.5f);
    EXPECT_FLOAT_EQ(iface->backgroundSprite.getPosition().x, W * 0.5f - W);
    EXPECT_FALSE(iface->menus.panelMoved);

    // The making-of page is set to 3 so the test can check that a finished opening resets it to
    // page 0.
    iface->makingOf.makingOfPage = 3;
    // 0.5 + 0.7 overshoots the slide. slideX stops at 0, and the opening flags and progress clear.
    iface->updatePanelSlide(0.7f);   // capped at the end
    EXPECT_EQ(iface->menus.slideX, 0.0f);
    EXPECT_TRUE(iface->menus.panelMoved);
    EXPECT_FALSE(iface->menus.panelOpening);
    EXPECT_EQ(iface->menus.slideProgress, 0.0f);
    EXPECT_EQ(iface->makingOf.makingOfPage, 0);
    // Rows follow the left column; row 0 is the top row.
    EXPECT_FLOAT_EQ(iface->records.dotsSprites[0].getPosition().x, 179.0f * s + 660.0f * s);
    EXPECT_FLOAT_EQ(iface->records.dotsSprites[0].getPosition().y, 171.0f * s + 816.0f * s);

    // These flags are set by hand so the test can see closeSidePanel stop the creature and re-arm
    // panelMoved.
    iface->menus.creatureAnimating = true;
    iface->menus.panelMoved = false;
    iface->closeSidePanel();
    EXPECT_TRUE(iface->menus.panelClosing);
    EXPECT_FALSE(iface->menus.creatureAnimating);
    // A whole second of closing brings slideX back to W and the background back to the origin.
    iface->updatePanelSlide(1.0f);
    EXPECT_EQ(iface->menus.slideX, W);
    EXPECT_EQ(iface->backgroundSprite.getPosition(), sf::Vector2f(0.0f, 0.0f));
    EXPECT_TRUE(iface->menus.panelMoved);
    EXPECT_FALSE(iface->menus.panelClosing);
}

TEST_F(InterfaceWindowTest, StartOffsetsOfEachSide)
{
    struct Case { int side; sf::Vector2f target; };
    // Side 1 comes from the right at +W, side 3 from the left at −W, and side 0 from above at −H.
    const Case cases[] = {{1, {W, 0}}, {3, {-W, 0}}, {0, {0, -H}}};
    for (const Case& c : cases) {
        iface->menus.hoveredSide = c.side;
        iface->openSidePanel();
        EXPECT_EQ(iface->menus.panelTargetX, c.target.x) << c.side;
        EXPECT_EQ(iface->menus.panelTargetY, c.target.y) << c.side;
    }
    // Side 4 (none) keeps the last offsets.
    iface->menus.hoveredSide = NoSideChosen;
    // The previous case was side 0, so the vertical target −H survives when no side is chosen.
    iface->openSidePanel();
    EXPECT_EQ(iface->menus.panelTargetY, -H);
}

TEST_F(InterfaceWindowTest, MakingOfPanelWithoutItsSlideSaysSoAndStillOpens)
{
    // The bottom side opens the making-of book. Here neither mof0.jpg nor animVolume.png exists
    // yet, so the load fails.
    iface->menus.hoveredSide = SideBottom;
    iface->openSidePanel();
    // A failed first slide logs two lines, yet the panel still starts opening, coming from below
    // at +H.
    EXPECT_EQ(log.str(), "creating new profile\nerror loading mof\nerror loading mof !\n");
    EXPECT_TRUE(iface->menus.panelOpening);
    EXPECT_EQ(iface->menus.panelTargetY, H);
    // Slide 0 stays marked unloaded, so the next opening attempts the load again.
    EXPECT_FALSE(iface->makingOf.makingOfLoaded[0]);

    // The next opening tries again, and the page shows the whole slide.
    picture("graphs/Menu/makingof/mof0.jpg", 64, 48);
    picture("graphs/Menu/animVolume.png", 600, 200);
    iface->openSidePanel();
    EXPECT_TRUE(iface->makingOf.makingOfLoaded[0]);
    // Both the page sprite and the side-panel sprite take the whole 64 × 48 slide as their texture
    // rectangle.
    EXPECT_EQ(iface->makingOf.pageSprite.getTextureRect(), sf::IntRect(0, 0, 64, 48));
    EXPECT_EQ(iface->menus.sidePanelSprite.getTextureRect(), sf::IntRect(0, 0, 64, 48));
}

TEST_F(InterfaceWindowTest, MakingOfSlidesLoadOnceUntilCleared)
{
    picture("graphs/Menu/makingof/mof0.jpg", 64, 48);
    picture("graphs/Menu/animVolume.png", 600, 200);
    // Loading slide 0 needs both the slide and the volume-icon picture. It also binds the icon
    // sprite to its own texture.
    ASSERT_TRUE(iface->loadMakingOfSlide(0));
    EXPECT_TRUE(iface->makingOf.makingOfLoaded[0]);
    EXPECT_EQ(iface->makingOf.makingOfTextures[0].getSize(), sf::Vector2u(64, 48));
    EXPECT_EQ(iface->makingOf.volumeAnimSprite.getTexture(), &iface->makingOf.volumeAnimTexture);

    // Loaded slides are kept: the files are not read again.
    std::filesystem::remove("graphs/Menu/makingof/mof0.jpg");
    std::filesystem::remove("graphs/Menu/animVolume.png");
    iface->menus.hoveredSide = SideBottom;
    iface->openSidePanel();
    iface->openSidePanel();
    EXPECT_EQ(log.str(), "creating new profile\n");

    // Clearing keeps all 19 slots but empties each texture and loaded flag. Loading then fails
    // because the files are gone.
    iface->clearMakingOf();
    EXPECT_EQ(iface->makingOf.makingOfTextures.size(), 19u);
    EXPECT_EQ(iface->makingOf.makingOfTextures[0].getSize(), sf::Vector2u(0, 0));
    EXPECT_FALSE(iface->makingOf.makingOfLoaded[0]);
    EXPECT_FALSE(iface->loadMakingOfSlide(0));

    // The slide without the icon: slide 0 counts as loaded, the load fails.
    picture("graphs/Menu/makingof/mof0.jpg", 64, 48);
    EXPECT_FALSE(iface->loadMakingOfSlide(0));
    EXPECT_TRUE(iface->makingOf.makingOfLoaded[0]);
}

TEST_F(InterfaceWindowTest, PagesTurnWithinTheBook)
{
    // The page is drawn 4:3 at window width, so it is W × 0.75 tall and centred by shifting it up
    // by L. For example, a 1600 × 900 window gives L = (1200 − 900) / 2 = 150.
    const float L = (W * 0.75f - H) / 2.0f;
    // Page 18 is the last of the 19 and page 0 is the first. Turning past either end starts no
    // slide and reads no file.
    iface->makingOf.makingOfPage = 18;
    iface->turnMakingOfPage(true);
    iface->makingOf.makingOfPage = 0;
    iface->turnMakingOfPage(false);
    EXPECT_FALSE(iface->makingOf.pageForward);
    EXPECT_FALSE(iface->makingOf.pageBack);
    EXPECT_EQ(log.str(), "creating new profile\n");

    // Turning forward from page 0 loads mof1. The next page waits one window width to the right
    // while the current page stays at x = 0.
    picture("graphs/Menu/makingof/mof1.jpg", 64, 48);
    iface->turnMakingOfPage(true);
    EXPECT_TRUE(iface->makingOf.pageForward);
    EXPECT_EQ(iface->makingOf.pageTravel, W);
    EXPECT_EQ(iface->makingOf.nextPageSprite.getPosition(), sf::Vector2f(W, -L));
    EXPECT_EQ(iface->makingOf.pageSprite.getPosition(), sf::Vector2f(0.0f, -L));
    // The offset grows by W per second of slide. The current page sits at offset − W, so halfway
    // it is W/2 off to the left.
    iface->updatePageSlide(0.5f);
    EXPECT_FLOAT_EQ(iface->makingOf.pageOffset, W * 0.5f);
    EXPECT_FLOAT_EQ(iface->makingOf.pageSprite.getPosition().x, W * 0.5f - W);
    // At the end of the slide the page number advances. The page sprite takes the new texture and
    // returns to its resting place.
    iface->updatePageSlide(0.5f);
    EXPECT_EQ(iface->makingOf.makingOfPage, 1);
    EXPECT_FALSE(iface->makingOf.pageForward);
    EXPECT_EQ(iface->makingOf.pageSprite.getTexture(), &iface->makingOf.makingOfTextures[1]);
    EXPECT_EQ(iface->makingOf.pageSprite.getPosition(), sf::Vector2f(0.0f, -L));

    // A missing slide is reported and the page still turns.
    iface->turnMakingOfPage(true);
    EXPECT_EQ(log.str(), "creating new profile\nError loading MoF!\n");
    EXPECT_TRUE(iface->makingOf.pageForward);
    iface->updatePageSlide(1.0f);
    EXPECT_EQ(iface->makingOf.makingOfPage, 2);
    // Turning back travels −W and steps the page number down by one.
    iface->turnMakingOfPage(false);
    EXPECT_TRUE(iface->makingOf.pageBack);
    EXPECT_EQ(iface->makingOf.pageTravel, -W);
    iface->updatePageSlide(1.0f);
    EXPECT_EQ(iface->makingOf.makingOfPage, 1);
}

TEST_F(InterfaceWindowTest, PausePanelComesDownAndGoesBackUp)
{
    // pauseDrop is how far above the window the pause panel rests when hidden. Its sprite starts
    // at −pauseDrop.
    const float drop = iface->layout.pauseDrop;
    LevelPanel panel;
    // Toggling a resting, hidden panel both shows it and starts it opening. The pause label moves
    // down with the panel by the same drop.
    togglePausePanel(panel, *iface);
    EXPECT_TRUE(panel.shown);
    EXPECT_TRUE(panel.opening);
    EXPECT_EQ(iface->levelPanel.pauseSprite.getPosition(), sf::Vector2f(0.0f, -drop));
    EXPECT_FLOAT_EQ(iface->labelSprites[LabelPause].getPosition().y, ref(184) - drop);

    // Each half-second covers half the drop, so two calls bring the sprite to y = 0 and the result
    // line to its reference top.
    slideLevelPanel(panel, *iface, 0.5f);
    EXPECT_FLOAT_EQ(iface->levelPanel.pauseSprite.getPosition().y, -drop * 0.5f);
    slideLevelPanel(panel, *iface, 0.5f);
    EXPECT_EQ(iface->levelPanel.pauseSprite.getPosition().y, 0.0f);
    EXPECT_FLOAT_EQ(iface->levelPanel.resultText.getPosition().y, ref(resultLineTop));
    EXPECT_TRUE(panel.moved);
    EXPECT_FALSE(panel.opening);
    EXPECT_TRUE(panel.shown);

    // Toggling an open panel starts the closing, but the panel counts as shown until the slide
    // ends.
    togglePausePanel(panel, *iface);
    EXPECT_TRUE(panel.closing);
    EXPECT_TRUE(panel.shown);
    // A two-second step overshoots, and the sprite stops exactly at −pauseDrop, not beyond it.
    slideLevelPanel(panel, *iface, 2.0f);
    EXPECT_EQ(iface->levelPanel.pauseSprite.getPosition().y, -drop);
    EXPECT_FALSE(panel.shown);
    EXPECT_FALSE(panel.closing);
    // At rest nothing moves it.
    slideLevelPanel(panel, *iface, 0.5f);
    EXPECT_EQ(iface->levelPanel.pauseSprite.getPosition().y, -drop);
}

TEST_F(InterfaceWindowTest, HudRisesUntilTheScorePictureSitsOnTheBottomEdge)
{
    // A 400 × 100 score picture at scale s makes the rise and centring arithmetic easy to check.
    ASSERT_TRUE(iface->hud.scoreTexture.create(400, 100));
    iface->hud.scoreSprite.setTexture(iface->hud.scoreTexture, true);
    iface->hud.scoreSprite.setScale(s, s);
    // Starting an explore session makes the next showLevelTexts ask for the HUD rise. Explore
    // shows a time, here "0.0s".
    view.startSession(true);
    iface->showLevelTexts();
    ASSERT_TRUE(view.hudRiseRequested);
    // The rise starts with the score picture's top at the window's bottom edge, centred
    // horizontally. Its x is W/2 − 200 × s, half of the 400-pixel width.
    iface->startHudRise();
    EXPECT_EQ(iface->hud.hudText.getString().toAnsiString(), "0.0s");
    EXPECT_EQ(iface->hud.hudSubText.getString().toAnsiString(), "0");
    EXPECT_TRUE(iface->hud.hudRising);
    EXPECT_EQ(iface->hud.scoreSprite.getPosition().y, H);
    EXPECT_FLOAT_EQ(iface->hud.scoreSprite.getPosition().x, W / 2.0f - 200.0f * s);
    // Each half-second lifts the picture by half its scaled height (50 × s). After one second its
    // bottom edge lies on the window's bottom edge and the rise stops.
    iface->updateHudRise(0.5f);
    EXPECT_FLOAT_EQ(iface->hud.scoreSprite.getPosition().y, H - 50.0f * s);
    iface->updateHudRise(0.5f);
    EXPECT_FLOAT_EQ(iface->hud.scoreSprite.getPosition().y, H - 100.0f * s);
    // The main HUD text sits 80 × s below the top of the score picture.
    EXPECT_FLOAT_EQ(iface->hud.hudText.getPosition().y, H - 100.0f * s + 80.0f * s);
    EXPECT_FALSE(iface->hud.hudRising);

    // 59.99 s shows as "59.9s" because the time is cut, not rounded. The text is re-centred on its
    // own width.
    view.showClock(59.99f);
    iface->showLevelTexts();
    EXPECT_EQ(iface->hud.hudText.getString().toAnsiString(), "59.9s");
    EXPECT_FLOAT_EQ(iface->hud.hudText.getPosition().x, W / 2.0f - iface->hud.hudText.getGlobalBounds().width / 2.0f);

    // Normal mode waits for the final stage before rising.
    view.hudRiseRequested = false;
    // finalStageShown is set so the test can check that starting a normal session clears it.
    view.finalStageShown = true;
    view.startSession(false);
    iface->showLevelTexts();
    // Normal mode shows the score instead of a time and does not request the rise at its start.
    EXPECT_EQ(iface->hud.hudText.getString().toAnsiString(), "0");
    EXPECT_FALSE(view.hudRiseRequested);
    EXPECT_FALSE(view.finalStageShown);

    view.showScore(1234);
    // The countdown goes into the sub-text below the score.
    view.showCountdown(7);
    iface->showLevelTexts();
    EXPECT_EQ(iface->hud.hudText.getString().toAnsiString(), "1234");
    EXPECT_EQ(iface->hud.hudSubText.getString().toAnsiString(), "ends in 7s");
}

TEST_F(InterfaceWindowTest, VolumeIconTurnsBetweenItsTwoRestingFrames)
{
    SoundSwitch& sound = iface->soundSwitch;
    // Muting takes effect at once. The icon then starts turning from frame 1 toward the muted
    // frame.
    sound.toggle();
    EXPECT_EQ(sound.volume, 0.0f);
    EXPECT_EQ(sound.frame, 1);
    EXPECT_TRUE(sound.turningToMuted);
    // Exactly one period of 1/12 s does not advance the frame. The extra 0.01 s does.
    iface->updateVolumeAnim(1.0f / 12.0f);   // not past the period yet
    EXPECT_EQ(sound.frame, 1);
    iface->updateVolumeAnim(0.01f);
    EXPECT_EQ(sound.frame, 2);
    // Even a whole second advances only one frame, so a long stall cannot skip the turn.
    iface->updateVolumeAnim(1.0f);           // one step per update at most
    EXPECT_EQ(sound.frame, 3);
    // While the icon is between its resting frames 0 and 8, toggle changes neither frame nor
    // volume.
    sound.frame = 4;
    sound.toggle();                          // mid-way: nothing changes
    EXPECT_EQ(sound.frame, 4);
    EXPECT_EQ(sound.volume, 0.0f);
    // Twenty 0.1 s updates are enough to reach frame 8, and the icon sprite shows that frame's
    // rectangle.
    for (int i = 0; i < 20; ++i) iface->updateVolumeAnim(0.1f);
    EXPECT_EQ(sound.frame, 8);
    const sf::IntRect last = interfaceFrameRect(8);
    EXPECT_EQ(iface->makingOf.volumeAnimSprite.getTextureRect(), last);

    // From the muted rest, toggle restores full volume and starts back at frame 7, running down to
    // 0.
    sound.toggle();
    EXPECT_EQ(sound.volume, 1.0f);
    EXPECT_EQ(sound.frame, 7);
    EXPECT_FALSE(sound.turningToMuted);
    for (int i = 0; i < 20; ++i) iface->updateVolumeAnim(0.1f);
    EXPECT_EQ(sound.frame, 0);
}

TEST_F(InterfaceWindowTest, MenuCreatureCyclesAndStandsBesideItsRow)
{
    sf::Texture sheet;
    // The explore creature uses animation set 2, kind 25, starting at frame 2 on the sheet passed
    // in.
    iface->startCreature(true, &sheet);
    EXPECT_EQ(iface->menus.creatureAnimSet, 2);
    EXPECT_EQ(iface->menus.creatureAnimKind, 25);
    EXPECT_EQ(iface->menus.creatureFrame, 2);
    EXPECT_EQ(iface->menus.creatureSprite.getTexture(), &sheet);
    const sf::Vector2i offset = frameOffset(2, 25, 2, false);
    // The sprite's x is the frame offset scaled by s plus 385, cut to a whole pixel.
    EXPECT_EQ(iface->menus.creatureSprite.getPosition().x, std::trunc(s * offset.x + 385.0f));
    EXPECT_EQ(iface->menus.creatureSprite.getTextureRect(), frameRect(2, 25, 2, false));
    // Frame 18 returns to frame 0 on the next update.
    iface->menus.creatureFrame = 18;
    iface->updateCreature(0.1f);
    EXPECT_EQ(iface->menus.creatureFrame, 0);

    // Label 5 needs a width here because the explore case places the creature by exploreColumnLeft
    // with a 300-pixel list.
    ASSERT_TRUE(iface->labelTextures[5].create(300, 40));
    iface->menus.slideX = 0.0f;
    struct Case { int item; bool right; int x, y; };
    // In the normal list world 1 sits on the top row and world 0 on the bottom row. Items with no
    // row on the chosen list, like the tutorial in explore or items 5 and −2, send the creature
    // off screen to y = 2H.
    const Case cases[] = {
        {1, false, int(-85 * s + 179 * s), int(796 * s + 171 * s)},     // world 1: top row
        {0, false, int(-85 * s + 179 * s), int(1159 * s + 171 * s)},    // world 0: bottom row
        {8, false, int(-85 * s + 179 * s), int(668 * s + 171 * s)},     // tutorial row
        {3, true, int(630 * s + exploreColumnLeft(W, H, 300)), int(891 * s + 156 * s)},
        {8, true, 0, int(2 * H)},                                       // no tutorial in explore
        {5, false, 0, int(2 * H)},
        {-2, true, 0, int(2 * H)},
    };
    for (const Case& c : cases) {
        iface->placeCreature(c.item, c.right);
        EXPECT_EQ(iface->menus.creatureBaseX, c.x) << c.item << " " << c.right;
        EXPECT_EQ(iface->menus.creatureBaseY, c.y) << c.item << " " << c.right;
    }
}

TEST_F(InterfaceWindowTest, TutorialFlashLastsTwoSeconds)
{
    // The flash timer accumulates: 1.5 s and then 0.5 s reach exactly 2 s and keep the flash.
    iface->tutorial.tutorialFlash = 2;
    iface->updateTutorialFlash(1.5f);
    EXPECT_EQ(iface->tutorial.tutorialFlash, 2);
    iface->updateTutorialFlash(0.5f);
    EXPECT_EQ(iface->tutorial.tutorialFlash, 2);   // exactly 2 s is not past
    iface->updateTutorialFlash(0.01f);
    // Passing 2 s clears both the flash and its timer.
    EXPECT_EQ(iface->tutorial.tutorialFlash, 0);
    EXPECT_EQ(iface->tutorial.flashTimer, 0.0f);
}

TEST_F(InterfaceWindowTest, HideMenuLeavesForTheWorldList)
{
    iface->screen = Results;
    iface->menus.selectedItem = 2;
    // Leaving the results sets screen 1, clears the selection and parks the centre background one
    // window width to the left.
    iface->hideMenu();
    EXPECT_EQ(iface->screen, 1);
    EXPECT_EQ(iface->menus.selectedItem, -1);
    EXPECT_EQ(iface->backgroundSprite.getPosition(), sf::Vector2f(-W, 0.0f));
    EXPECT_EQ(iface->backgroundSprite.getTexture(), &iface->centreTexture);

    // Showing the board swaps in the board texture at the origin, scaled so 1600 texture pixels
    // span the window width.
    iface->showBoard();
    EXPECT_EQ(iface->backgroundSprite.getTexture(), &iface->boardTexture);
    EXPECT_EQ(iface->backgroundSprite.getPosition(), sf::Vector2f(0.0f, 0.0f));
    EXPECT_EQ(iface->backgroundSprite.getScale(), sf::Vector2f(W / 1600.0f, W / 1600.0f));
}

TEST_F(InterfaceWindowTest, TutorialPicturesLoadInOrder)
{
    // tut0 to tut5 alone are not enough. Loading fails until tut6 and every rule picture exist.
    for (int k = 0; k < 6; ++k) picture("graphs/Tuto/tut" + std::to_string(k) + ".png", 400, 100);
    EXPECT_FALSE(iface->loadTutorial());
    picture("graphs/Tuto/tut6.png", 400, 100);
    for (int k = 0; k + 1 < tutorialRuleCount; ++k) picture("graphs/Tuto/rule" + std::to_string(k) + ".png", 400, 100);
    EXPECT_FALSE(iface->loadTutorial());   // the last rule is missing
    picture("graphs/Tuto/rule" + std::to_string(tutorialRuleCount - 1) + ".png", 400, 100);
    // The board fit is set before the successful load because the pictures are placed from it.
    iface->layout.boardFit = fitBoard(W, H);
    ASSERT_TRUE(iface->loadTutorial());
    ASSERT_EQ(iface->tutorial.tutorialSprites.size(), static_cast<std::size_t>(tutorialHeldPictures));
    // Each picture covers its layout rectangle on the board, whatever its file's size.
    const float k = W / 2048.0f;
    for (int j : {0, 4, 5, tutorialRulePicture(0)}) {
        const ReferenceBox rect = tutorialPictureRect(j);
        const sf::FloatRect at = iface->tutorial.tutorialSprites[j].getGlobalBounds();
        EXPECT_FLOAT_EQ(at.left, std::round(rect.left * k)) << j;
        EXPECT_FLOAT_EQ(at.top, std::round((rect.top - 171.0f) * k)) << j;
        EXPECT_NEAR(at.width, rect.width * k, 0.01f) << j;
        EXPECT_NEAR(at.height, rect.height * k, 0.01f) << j;
    }
}

namespace {

// This font only stands in for the game's font file. Tests that need it skip when it is absent.
const char* const systemFont = "/usr/share/fonts/opentype/freefont/FreeSans.otf";

} // namespace

TEST_F(InterfaceWindowTest, MenuGraphicsLoadWholeOrFailAtTheFirstMissingFile)
{
    // Every menu file is provided except side1.jpg, so the first load stops before it reports
    // "done loading images".
    if (!std::filesystem::exists(systemFont)) GTEST_SKIP() << "no OpenType font to stand in";
    picture("graphs/Menu/fondsNus/centre.jpg", 64, 48);
    picture("graphs/Menu/fondsNus/medallion.png", 44, 28);
    picture("graphs/Menu/fondsNus/pause.png", 64, 48);
    picture("graphs/Menu/fondsNus/score.png", 40, 10);
    picture("graphs/Menu/fondsNus/side3.jpg", 64, 48);
    for (int i = 0; i < 18; ++i) picture("graphs/Menu/texts/" + std::to_string(i) + ".png", 20, 10);
    picture("graphs/Menu/texts/dots.png", 201, 10);
    picture("graphs/Tuto/tut7.png", 100, 20);
    // The game loads its text font from graphs/SATELLITE.OTF, so the system font is copied under
    // that name.
    std::filesystem::copy_file(systemFont, "graphs/SATELLITE.OTF");

    EXPECT_FALSE(iface->loadMenuGraphics());   // side1.jpg is missing
    EXPECT_EQ(log.str().find("done loading images"), std::string::npos);

    picture("graphs/Menu/fondsNus/side1.jpg", 64, 48);
    ASSERT_TRUE(iface->loadMenuGraphics());
    EXPECT_EQ(log.str(), "creating new profile\ndone loading images\n");
    EXPECT_TRUE(iface->centreTexture.isSmooth());     // not a 2048-wide window
    // The dots picture is not smoothed, so its cut width shows crisp columns.
    EXPECT_FALSE(iface->records.dotsTexture.isSmooth());
    // The medallion keeps its picture's proportions, centred on the background.
    const sf::FloatRect medal = iface->medallionSprite.getGlobalBounds();
    EXPECT_FLOAT_EQ(medal.width / medal.height, 44.0f / 28.0f);
    EXPECT_FLOAT_EQ(medal.left + medal.width / 2.0f, W / 2.0f);
    EXPECT_FLOAT_EQ(medal.top + medal.height / 2.0f, H / 2.0f);
    EXPECT_TRUE(iface->medallionTexture.isSmooth());
    // Right after loading, the world texts read "Locked" and "0 %". They wait off screen at (−W,
    // 0) like the dots, and the explore label is dimmed to alpha 50.
    EXPECT_EQ(iface->records.worldTimeTexts[2]->getString().toAnsiString(), "Locked");
    EXPECT_EQ(iface->records.worldScoreTexts[2]->getString().toAnsiString(), "0 %");
    EXPECT_EQ(iface->records.worldTimeTexts[2]->getPosition(), sf::Vector2f(-W, 0.0f));
    EXPECT_EQ(iface->records.dotsSprites[1].getPosition(), sf::Vector2f(-W, 0.0f));
    EXPECT_EQ(iface->labelSprites[LabelExplore].getColor(), sf::Color(255, 255, 255, 50));
    EXPECT_EQ(iface->labelSprites[LabelPause].getPosition(), sf::Vector2f(0.0f, -H));
    // Label 0 keeps its picture centre at the reference x scaled by the width.
    const sf::FloatRect label0 = iface->labelSprites[LabelTitle].getGlobalBounds();
    // Label 0's centre sits at reference x 645 scaled by W/2048, and its top is ref(72) = 42.1875.
    EXPECT_FLOAT_EQ(label0.left + label0.width / 2.0f, (10.0f + 635.0f) * W / 2048.0f);
    EXPECT_FLOAT_EQ(label0.top, ref(72));
    EXPECT_EQ(iface->levelPanel.pauseSprite.getPosition(), sf::Vector2f(0.0f, -iface->layout.pauseDrop));
    // The making-of page rests at (H − W × 0.75) / 2, the same centring as −L in the page-turn
    // test.
    EXPECT_EQ(iface->makingOf.pageSprite.getPosition(), sf::Vector2f(0.0f, (H - W * 0.75f) / 2.0f));
    // The 10-pixel-high score picture rests with its bottom edge on the window's bottom.
    EXPECT_FLOAT_EQ(iface->hud.scoreSprite.getPosition().y, H - 10.0f * s);
}

TEST_F(InterfaceWindowTest, WorldGraphicsComeFromTheWorldsFiles)
{
    // The board file name carries world 3 and the 1600_900 variant chosen for this window's shape.
    picture("graphs/Board/plateau_3_1600_900.jpg", 160, 90);
    picture("graphs/Button/b3.png", 16, 16);
    for (int i : {0, 1, 3}) picture("graphs/Slime/p3" + std::to_string(i) + ".png", 8, 8);
    sf::Texture button;
    std::vector<sf::Texture> creatures(4);
    // Creature pictures load in order, so p31 is already in slot 1 when the absent p32 makes the
    // call fail.
    EXPECT_FALSE(iface->loadWorldGraphics(3, button, creatures));   // p32.png is missing
    EXPECT_EQ(creatures[1].getSize(), sf::Vector2u(8, 8));
    picture("graphs/Slime/p32.png", 8, 8);
    EXPECT_TRUE(iface->loadWorldGraphics(3, button, creatures));
    EXPECT_EQ(iface->boardTexture.getSize(), sf::Vector2u(160, 90));
    EXPECT_FALSE(iface->boardTexture.isSmooth());   // drawn at its own size
    // A board scale other than 1 makes the reload smooth the board texture.
    iface->layout.boardScale = 1.2f;
    EXPECT_TRUE(iface->loadWorldGraphics(3, button, creatures));
    EXPECT_TRUE(iface->boardTexture.isSmooth());
    EXPECT_EQ(button.getSize(), sf::Vector2u(16, 16));
    // No files exist for world 2, so its load fails.
    EXPECT_FALSE(iface->loadWorldGraphics(2, button, creatures));
}

TEST_F(InterfaceWindowTest, ListValuesStandLevelWithTheirRowsInsideTheirBoxes)
{
    if (!std::filesystem::exists(systemFont)) GTEST_SKIP() << "no OpenType font to stand in";
    sf::Font font;
    ASSERT_TRUE(font.loadFromFile(systemFont));
    // The explore list's label needs its real width, because exploreColumnLeft places the explore
    // column from it.
    ASSERT_TRUE(iface->labelTextures[LabelExploreList].create(static_cast<unsigned>(exploreListWidth), 20));
    // By track: locked, a time, a very long time, completed but never explored.
    iface->records.worldProgress = {0.5f, 1.0f, 1.0f, 1.0f};
    // By track, these are locked, an ordinary time, a very long time, and completed but never
    // explored.
    iface->records.worldBestTime = {0.0f, 95.5f, 12345678.9f, 0.0f};
    iface->records.worldBestScore = {0.0f, 1200.0f, 123456789.0f, 0.0f};
    for (int i = 0; i < 4; ++i)
        for (sf::Text* text : {iface->records.worldTimeTexts[i].get(), iface->records.worldScoreTexts[i].get()}) {
            text->setFont(font);
            text->setScale(s, s);
        }
    // Explore lists times and normal lists scores. Each pass opens its side fully so the rows
    // reach their resting places.
    for (const bool explore : {true, false}) {
        SCOPED_TRACE(explore ? "explore" : "normal");
        iface->menus.hoveredSide = explore ? SideLeft : SideRight;
        iface->openSidePanel();
        iface->updatePanelSlide(1.0f);
        const float list = explore ? exploreColumnLeft(W, H, exploreListWidth) : 179.0f * s;
        const RowBoxSpan box = explore ? exploreRowBoxes : normalRowBoxes;
        const float column = explore ? exploreTimeColumn : normalScoreColumn;
        for (std::size_t i = 0; i < 4; ++i) {
            const sf::Text& text = explore ? *iface->records.worldTimeTexts[i] : *iface->records.worldScoreTexts[i];
            const std::string words = text.getString().toAnsiString();
            SCOPED_TRACE(words);
            const sf::FloatRect at = text.getGlobalBounds();
            // Each value stays inside its row box with an 8-pixel reference margin on both sides.
            EXPECT_GE(at.left, list + (box.left + 8.0f) * s);
            EXPECT_LE(at.left + at.width, list + (box.right - 8.0f) * s);
            // Level with the row's name, which is centred on the row's middle.
            const float top = explore ? exploreListEdges[i] : normalListEdges[i + 1];
            const float bottom = explore ? exploreListEdges[i + 1] : normalListEdges[i + 2];
            EXPECT_NEAR(at.top + at.height / 2.0f, (top + bottom) / 2.0f * s, 1.0f);
            // Short words are centred under the column's heading.
            if (words.size() < 8) {
                EXPECT_NEAR(at.left + at.width / 2.0f - list, column * s, 1.0f);
            }
        }
        // panelMoved is reset so the next pass's opening is not taken for one already done.
        iface->menus.panelMoved = false;
    }
}
