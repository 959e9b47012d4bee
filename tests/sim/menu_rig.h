#pragma once
// Headless menus: an Interface at a chosen window size, a Game, empty creature
// sheets, and menu frames stepped with a fixed frame time through the main
// loop's own menu step, with scripted keys and pointer. The making-of book is
// made of plain pictures in the scratch folder, so its pages and its volume
// icon stand where the game puts them. Textures need an X display: without
// DISPLAY the rig starts its own Xvfb.
#include "app/menu_frame.h"
#include "board/board_settings.h"
#include "game/game.h"
#include "sim/game_rig.h"
#include "support/test_support.h"
#include "ui/interface.h"

#include <SFML/Graphics/Texture.hpp>
#include <SFML/Window/Event.hpp>
#include <sstream>
#include <string>
#include <vector>

class MenuRig {
public:
    // progress: each track's worldProgress (a world is open for explore at exactly 1.0).
    MenuRig(unsigned width, unsigned height, std::vector<float> progress = {0, 0, 0, 0});
    MenuRig(const MenuRig&) = delete;
    MenuRig& operator=(const MenuRig&) = delete;

    // One menu frame with these events, the pointer where it is.
    MenuFrameOutcome frame(std::vector<sf::Event> events = {});
    // One frame with a key press, a pointer move or a left (or right) click there.
    MenuFrameOutcome press(sf::Keyboard::Key key);
    MenuFrameOutcome hover(sf::Vector2f at);
    MenuFrameOutcome click(sf::Vector2f at, sf::Mouse::Button button = sf::Mouse::Left);
    // Empty frames until no panel or page slides; false if one never ends.
    bool settle();
    // From the main menu, a side opened by its key and slid in.
    void open(sf::Keyboard::Key key);

    // A point of the 2048 x 1536 reference canvas on this window.
    sf::Vector2f at(float referenceX, float referenceY) const;
    float width() const { return iface.layout.windowWidth; }
    float height() const { return iface.layout.windowHeight; }
    std::string logText() const { return logStream.str(); }

    GameRig::DisplayNeeded display;
    ScratchDir scratch;
    std::ostringstream logStream;
    Interface iface;
    BoardSettings board;
    Game game;
    std::vector<std::vector<sf::Texture>> creatureSheets;
    sf::Vector2f pointer;
};

sf::Event mouseMove(sf::Vector2f at);
sf::Event mousePress(sf::Vector2f at, sf::Mouse::Button button = sf::Mouse::Left);
