#pragma once
// One frame of a level screen (normal play, explore play, results, tutorial) as
// a function of the game, the interface, the frame's input and the frame time.
// The main loop and the headless rigs call this same step; what only a window
// or the shell's own sounds can do comes back in the outcome for the caller.
#include <SFML/System/Vector2.hpp>
#include <SFML/Window/Event.hpp>

#include <array>
#include <cstddef>
#include <vector>

class Game;
class Interface;
class TutorialGate;

struct LevelFrameInput {
    std::array<bool, 4> keysHeld{};   // each route's grab key, down this frame
    std::vector<sf::Event> events;    // the frame's events, in the order they came
    sf::Vector2f mouse;               // the pointer, for clicks on the panel buttons
    bool finishChord = false;         // Q, X and keypad 7 held together: end the level now
    // The window has the keyboard focus. Without it the keys held are another
    // program's: they grab nothing, and a level in play pauses.
    bool focused = true;
    float frameTime = 0.0f;
};

enum class MouseCursor { Unchanged, Shown, Hidden };
enum class LevelLeave { Stay, WithResult, ToWorldList };

struct LevelFrameOutcome {
    // Events read; when the level is left the rest belong to the menu screens.
    std::size_t eventsRead = 0;
    LevelLeave leave = LevelLeave::Stay;   // the frame work did not run when the level is left
    MouseCursor cursor = MouseCursor::Unchanged;
    bool click = false;                    // a panel button was clicked
    bool countInTick = false;              // a number of the count after a pause came up
    std::array<bool, 4> missSounds{};      // routes whose hand closed on nothing
    bool levelEnded = false;               // the level ended by itself in this frame
    bool restarted = false;                // the results panel started the level again
};

// The two moments a window draws in a level frame; a headless run draws nothing.
class LevelFrameDrawing {
public:
    virtual ~LevelFrameDrawing() = default;
    // After the events: the frame starts from a clear window and the interface.
    virtual void background() {}
    // After the board moved, before the clocks: routes, creatures, overlays.
    virtual void board() {}
};

// The tutorial gate holds the level start until "Well done!" has been read.
LevelFrameOutcome stepLevelFrame(Game& game, Interface& iface, TutorialGate& tutorialGate,
                                 const LevelFrameInput& input, LevelFrameDrawing* drawing = nullptr);

// The level's screens (the tutorial included), as against the menu screens.
bool onLevelScreen(int screen);
