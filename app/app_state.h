#pragma once
// Everything the game owns for the whole run, in the order start-up creates it;
// destroyed in reverse order when the run ends.
#include "app/load_with_thread.h"
#include "app/log_check.h"
#include "audio/level_sound.h"
#include "audio/sound_fade.h"
#include "game/game.h"
#include "game/tutorial_gate.h"
#include "ui/interface.h"
#include "board/board_settings.h"
#include "base/world_tables.h"
#include "ui/menu_choices.h"

#include <SFML/Audio.hpp>
#include <SFML/Graphics.hpp>
#include <array>
#include <cstdint>
#include <fstream>
#include <memory>
#include <vector>

struct Options;

struct App {
    std::ofstream log;
    LogCheck logCheck;   // says once if log.txt cannot be written
    sf::RenderWindow window;
    sf::Clock clock;
    sf::Texture loadingTexture;
    sf::Sprite loadingSprite;
    sf::Texture buttonTexture;                          // the world's grab hand sheet, per level
    std::vector<sf::Texture> creatureTextures;          // the world's four home sheets, per level
    std::vector<sf::Texture> gaugeTextures;             // one gauge sheet per route
    std::vector<std::vector<sf::Texture>> atlasTextures; // per route: every creature animation
    BoardSettings board;                                // the level's board: routes and creatures stand on it
    std::unique_ptr<Interface> iface;
    std::unique_ptr<Game> game;
    std::array<std::int32_t, routeNames.size()> routeKeys{}; // each route's grab key, read at the level start
    float keptBoardScale = 1.0f;
    float keptBoardOffset = 0.0f;
    std::vector<std::vector<LevelSound>> layerSounds;
    std::vector<std::vector<sf::SoundBuffer>> layerBuffers;
    std::vector<LevelSound> touchSounds;
    std::vector<sf::SoundBuffer> touchBuffers;
    std::vector<sf::Sound> menuSounds;
    SoundFadeOut menuLoopFade;   // the menu music going quiet as a level starts
    SoundFadeIn resultsMusic;    // the menu music coming back in under the results panel
    std::vector<sf::SoundBuffer> menuBuffers;
    std::vector<sf::SoundBuffer> droneBuffers;
    std::unique_ptr<LoadWithThread> loader;
    TutorialGate tutorialGate;   // holds each rule and the level start until their words have been read
    float lastTime = 0.0f;
    float frameTime = 0.0f;
    // Whether the window has the keyboard, as its focus events last said. It
    // starts true: an X session without a window manager may never send one,
    // and its keys then go to the window under the pointer, the game's.
    bool keyboardFocus = true;
    // What the frame record has been told of the player's grabs, the landings and the streak.
    std::array<int, routeNames.size()> grabsRecorded{};
    std::array<int, routeNames.size()> landingsRecorded{};
    int streakRecorded = 0;
    bool exitRequested = false;
    int exitCode = -1;   // set when the game must end at once (a level could not start)

    ~App();

    // Menu sounds by MenuSound: click, menu loop, loud menu loop, error.
    void click() { menuSounds[MenuClick].play(); }
    void setMenuVolumes();
    sf::Vector2f mousePosition() const;
    float width() const { return static_cast<float>(window.getSize().x); }
    float height() const { return static_cast<float>(window.getSize().y); }
};

// Start-up: everything before the first frame. Returns -1 when the loop may
// start, otherwise the exit status to end with.
int startUp(App& app, const Options& options);
// The frame loop and the exit path; returns the exit status.
int runFrames(App& app);

// A frame of the level screens (normal, explore, results, tutorial): reads the
// keys and the events from `next` on, runs the frame step and does what it
// asks. Returns false when an event left the level: `next` is then the first
// event left unread, which belongs to the menu screens.
bool levelFrame(App& app, const std::vector<sf::Event>& events, std::size_t& next);

// The life of a level. startLevel returns false when the game must end (status 1):
// it has then said which file failed and saved the records as they stand.
bool startLevel(App& app);
void leaveLevelWithResult(App& app);
void leaveToWorldList(App& app);
// Names in the log, once, each sound of the level the loader could not decode
// (it stays silent, the others play); nothing while the loader is still at work.
void reportSilentSounds(App& app);
void drawBoard(App& app);
// A frame's start: a black window with the interface drawn on it.
void drawInterface(App& app);
