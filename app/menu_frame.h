#pragma once
// One frame of the menu screens (main menu, world lists, making-of) as a
// function of the menu state and the frame's input. The main loop and the
// headless rigs call this same step; what only the window or the shell's own
// sounds can do comes back in the outcome for the caller.
#include <SFML/System/Vector2.hpp>
#include <SFML/Window/Event.hpp>

#include <cstddef>
#include <ostream>
#include <vector>

class Game;
class Interface;
namespace sf {
class Texture;
}

// What the menus work on.
struct MenuContext {
    Interface& iface;
    // The choice of level (exploreMode, world, startRequested,
    // tutorialRequested) and the sound switch.
    Game& game;
    // Per route, every creature animation: the world lists' creature hops on one of them.
    std::vector<std::vector<sf::Texture>>& creatureSheets;
    std::ostream& log;
};

struct MenuFrameInput {
    std::vector<sf::Event> events;   // the frame's events, in the order they came
    sf::Vector2f mouse;              // the pointer, for moves and clicks
    float frameTime = 0.0f;
};

// The level a world list asked for, as the Game holds it for the level start.
struct MenuLevelChoice {
    int world = -1;
    bool tutorial = false;
    bool explore = false;
};

struct MenuFrameOutcome {
    std::size_t eventsRead = 0;
    // A level is to start: the frame drew nothing and did no frame work, the
    // caller starts the level (the Game's request flags say the same).
    bool startLevel = false;
    MenuLevelChoice level;
    int startsAsked = 0;        // key presses and clicks that asked for a level
    bool quit = false;          // Escape on the main menu
    bool click = false;         // the menu click sound
    bool error = false;         // the error sound (a locked world, the records reset)
    bool errorVolume = false;   // the error sound's volume is set again (a world list click)
    bool menuVolumes = false;   // the sound switch turned: every menu sound's volume is set again
};

// The moment a window draws in a menu frame; a headless run draws nothing.
class MenuFrameDrawing {
public:
    virtual ~MenuFrameDrawing() = default;
    // After the events, before the frame work: a clear window and the interface.
    virtual void background() {}
};

MenuFrameOutcome stepMenuFrame(const MenuContext& menus, const MenuFrameInput& input,
                               MenuFrameDrawing* drawing = nullptr);

// The menu screens, as against the level's.
bool onMenuScreen(int screen);
