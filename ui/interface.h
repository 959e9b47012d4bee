#pragma once
// The Interface owns every menu and HUD picture, the font and texts, the layout
// numbers of the window, the screen number and the player's per-world records.
// Members are public: the main loop reads and writes them directly. What a
// level shows comes from the level's own view, which the interface only reads.
#include "audio/sound_switch.h"
#include "board/board_fit.h"
#include "board/reference_canvas.h"
#include "game/level_view.h"
#include "profile/profile_origin.h"
#include "ui/board_keycaps.h"
#include "ui/menu_choices.h"
#include "ui/screens.h"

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
    unsigned hudChangesShown = 0;   // the view's HUD numbers the texts were last set from
    bool newRecord = false;
    bool levelComplete = false;
    bool worldCompleted = false;
    std::int32_t selectedItem = -1;
    sf::Texture centreTexture;
    sf::Texture medallionTexture;
    sf::Texture pauseTexture;
    sf::Texture boardTexture;
    sf::Texture dotsTexture;
    sf::Texture scoreTexture;
    sf::Texture bannerTexture;
    sf::Texture volumeAnimTexture;
    std::vector<sf::Texture> sideTextures;
    std::vector<sf::Texture> tutorialTextures;
    std::vector<sf::Texture> labelTextures;
    std::vector<sf::Texture> makingOfTextures;
    std::vector<bool> makingOfLoaded;
    sf::Sprite backgroundSprite;
    sf::Sprite medallionSprite;   // placed relative to backgroundSprite, drawn with it
    sf::Sprite pauseSprite;
    sf::Sprite sidePanelSprite;
    sf::Sprite creatureSprite;
    sf::Sprite scoreSprite;
    sf::Sprite pageSprite;
    sf::Sprite nextPageSprite;
    sf::Sprite bannerSprite;
    sf::Sprite volumeAnimSprite;
    const sf::Texture* creatureTexture = nullptr;
    std::vector<sf::Sprite> labelSprites;
    std::vector<sf::Sprite> tutorialSprites;
    BoardKeycaps keycaps;   // built at each level start
    std::vector<sf::Sprite> dotsSprites;
    sf::Font font;
    sf::Text hudText;
    sf::Text resultText;
    sf::Text hudSubText;
    std::vector<std::unique_ptr<sf::Text>> worldScoreTexts;
    std::vector<std::unique_ptr<sf::Text>> worldTimeTexts;
    float windowWidth = 0.0f;
    float windowHeight = 0.0f;
    float referenceWidth = referenceCanvasWidth;
    float boardScale = 1.0f;
    BoardFit boardFit;
    float uiScale = 1.0f;
    float boardOffset = 0.0f;
    std::int32_t creatureBaseX = 0;
    std::int32_t creatureBaseY = 0;
    std::int32_t creatureFrame = 0;
    std::int32_t creatureAnimSet = 0;
    std::int32_t creatureAnimKind = 0;
    std::int32_t creatureFrameCount = 0;
    float animTimer = 0.0f;
    float frameRectScale = 1.0f;
    float pauseDrop = 0.0f;
    float aspectRatio = 0.0f;
    std::string variantName;
    std::int32_t hoveredSide = NoSideChosen;   // a MenuSide
    ScreenNumber screen = MainMenu;
    std::int32_t tutorialStep = 0;
    std::int32_t makingOfPage = 0;
    std::int32_t tutorialFlash = 0;
    bool panelOpening = false;
    bool panelClosing = false;
    bool panelMoved = false;
    bool pageForward = false;
    bool pageBack = false;
    bool hudRising = false;
    bool creatureAnimating = false;
    float slideProgress = 0.0f;
    float hudRiseProgress = 0.0f;
    float flashTimer = 0.0f;
    float slideX = 0.0f;
    float slideY = 0.0f;
    float panelTargetX = 0.0f;
    float panelTargetY = 0.0f;
    float pageTravel = 0.0f;
    float pageOffset = 0.0f;
    float hudRise = 0.0f;
    float hudBaseY = 0.0f;
    std::vector<float> worldProgress;
    std::vector<float> worldBestScore;
    std::vector<float> worldBestTime;
    std::ostream* log = nullptr;
    // The prerendered board (null where render textures are not available).
    std::unique_ptr<sf::RenderTexture> boardCanvas;
    sf::Sprite boardCanvasSprite;
    bool boardCanvasReady = false;
    sf::Vector2f boardCanvasPosition;
    sf::Vector2f boardCanvasScale;
    // The profile file as read at start-up; closed before the save.
    std::ifstream profileStream;
    // What start-up found in it: whether the save may replace it.
    ProfileLoad profileLoad;
    // The file the last failed load stopped at, for the message the game ends with.
    std::string failedFile;

protected:
    void draw(sf::RenderTarget& target, sf::RenderStates states) const override;

private:
    // Labels keep their picture centre at the reference x, scaled by the window width.
    void placeLabel(int label, float dx, float dy);
    void placePanelContents();
    float letterbox() const;
    void releaseMakingOfSlide(int k);
};
