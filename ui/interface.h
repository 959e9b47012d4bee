#pragma once
// The Interface owns every menu and HUD picture, the font and texts, the layout
// numbers of the window, the screen number and the player's per-world records.
// Its data comes in parts that belong together:
//   layout      the window's size, variant and scales
//   menus       the main menu's side, the side panel's slide and the list creature
//   hud         the score picture, the HUD texts and their rise, the banner
//   levelPanel  the pause and results panel's picture and result line
//   makingOf    the making-of slides, the page turn and the sound switch's icon
//   tutorial    the tutorial's pictures, step and flashed hint
//   records     the per-world records, the list rows showing them, the profile read
// Members are public: the main loop reads and writes them directly. What a
// level shows comes from the level's own view, which the interface only reads.
#include "audio/sound_switch.h"
#include "game/level_view.h"
#include "ui/board_feedback.h"
#include "ui/board_keycaps.h"
#include "ui/hud.h"
#include "ui/level_panel_pictures.h"
#include "ui/making_of_book.h"
#include "ui/menu_choices.h"
#include "ui/menu_panels.h"
#include "ui/player_records.h"
#include "ui/screens.h"
#include "ui/tutorial_pictures.h"
#include "ui/window_layout.h"

#include <SFML/Graphics/Drawable.hpp>
#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/RenderStates.hpp>
#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Graphics/RenderTexture.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Text.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <cstdint>
#include <fstream>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

// Slide curve: falls from about 1 at t = 0 to exactly 0 at t = 1.
float ease(float t);

class Interface : public sf::Drawable {
public:
    Interface(float width, float height, std::ostream* log);
    ~Interface() override;
    Interface(const Interface&) = delete;
    Interface& operator=(const Interface&) = delete;

    // --- loading (interface_loading.cpp) ---
    // Each stops at the first file that fails and names it in failedFile.
    bool loadMenuGraphics();
    bool loadWorldGraphics(int world, sf::Texture& buttonTexture, std::vector<sf::Texture>& creatureTextures);
    bool loadPicture(sf::Texture& texture, const std::string& file);

    // --- background and hit tests (interface_layout.cpp) ---
    void showMenuBackground();
    void showBoard();
    // Draws the board once into a window-sized picture, which frames then copy
    // as it is: far cheaper than scaling and smoothing the board every frame.
    void prerenderBoard();
    // Makes the window-sized picture ahead of the first level, so that its
    // start frame does not pay for it. False where render textures are missing.
    bool makeBoardCanvas();
    // Whether the background is still the board as it was prerendered.
    bool boardCanvasShown() const;
    void hideMenu();
    int sideAt(float x, float y) const;
    int buttonAt(float x, float y) const;
    int menuItemAt(float x, float y) const;
    int panelItemAt(float x, float y) const;
    int nextOpenWorld(int from, bool forward) const;
    bool noWorldOpen() const;
    void resetRecords();

    // --- slides and animations (interface_slides.cpp, interface_creature.cpp) ---
    // The panel and page slides share one progress: while one runs no other starts.
    bool menuSlideRunning() const;
    void closeSidePanel();
    void updatePanelSlide(float dt);
    // The level panel drops in from above the window and slides back up.
    // raiseLevelPanel puts it above the window before it opens; slideLevelPanel
    // moves it on and returns true when the slide is over.
    void raiseLevelPanel();
    bool slideLevelPanel(bool opening, float dt);
    void startHudRise();
    void updateHudRise(float dt);
    void updatePageSlide(float dt);
    void clearMakingOf();
    // Turns the sound switch's icon on by the frame time.
    void updateVolumeAnim(float dt);
    void placeVolumeFrame(int frame);
    void startCreature(bool second, const sf::Texture* sheet);
    void placeCreature(int item, bool rightColumn);
    void updateCreature(float dt);
    void updateDots();
    void updateTutorialFlash(float dt);

    // --- texts and records (interface_texts.cpp) ---
    // Brings the HUD texts and the explore label up to date with the level's view.
    void showLevelTexts();
    void recordResult(int score, float progress, float time, bool exploreMode, int world);
    void refreshWorldTexts();

    // --- making-of and tutorial (interface_making_of.cpp) ---
    bool loadMakingOfSlide(unsigned k);
    void turnMakingOfPage(bool forward);
    // Back on the main menu: no page turn survives the making-of, and its slides are released.
    void leaveMakingOf();
    void setSidePanelPicture();
    void openSidePanel();
    bool loadTutorial();

    // --- profile (interface_profile.cpp) ---
    void loadProfile();
    void saveProfile();

    SoundSwitch soundSwitch;
    // The level's view; a view with nothing in it until a level is connected.
    const LevelView* level;
    ScreenNumber screen = MainMenu;

    WindowLayout layout;
    MenuPanels menus;
    Hud hud;
    LevelPanelPictures levelPanel;
    MakingOfBook makingOf;
    TutorialPictures tutorial;
    PlayerRecords records;

    // The menu background, which shows the board during a level.
    sf::Texture centreTexture;
    sf::Texture medallionTexture;
    sf::Texture boardTexture;
    sf::Sprite backgroundSprite;
    sf::Sprite medallionSprite;   // placed relative to backgroundSprite, drawn with it
    // The labels of the main menu, the world lists and the level panel (a LabelIndex).
    std::vector<sf::Texture> labelTextures;
    std::vector<sf::Sprite> labelSprites;
    BoardKeycaps keycaps;   // built at each level start
    BoardFeedback feedback; // built at each level start
    sf::Font font;
    std::ostream* log = nullptr;
    // The prerendered board (null where render textures are not available).
    std::unique_ptr<sf::RenderTexture> boardCanvas;
    sf::Sprite boardCanvasSprite;
    bool boardCanvasReady = false;
    sf::Vector2f boardCanvasPosition;
    sf::Vector2f boardCanvasScale;
    // The file the last failed load stopped at, for the message the game ends with.
    std::string failedFile;

protected:
    void draw(sf::RenderTarget& target, sf::RenderStates states) const override;

private:
    // Labels keep their picture centre at the reference x, scaled by the window width
    // (the level panel's by the board's, which it is laid over).
    void placeLabel(int label, float dx, float dy);
    void placePanelContents();
    // A list row's value on its column, level with the row's name, inside its box (list pixels).
    void placeRowValue(sf::Text& text, float columnLeft, float centre, float rowMiddle, float boxLeft,
                       float boxRight) const;
    // Where a making-of page stands in the window.
    PictureFit pageFit() const;
    // A making-of page, with its outer columns drawn out to the window's sides
    // when it is narrower than the window, its outer rows when it is lower.
    void drawPage(sf::RenderTarget& target, const sf::Sprite& page, const sf::RenderStates& states) const;
    void releaseMakingOfSlide(int k);
};
