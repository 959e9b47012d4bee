#pragma once
// A headless level: a Game with its four routes on any world and mode (or the
// tutorial), stepped with a fixed frame time through the main loop's own level
// frame step, with a scripted player at the keys. Sounds are real (silent buffers, null audio driver), so volumes read back.
// The Interface and the board hold textures, and every SFML texture needs a
// graphics context: without DISPLAY the rig starts its own Xvfb.
#include "game/game.h"
#include "game/tutorial_gate.h"
#include "sim/route_rig.h"
#include "support/test_support.h"
#include "ui/interface.h"
#include "app/level_frame.h"
#include "ui/screens.h"

#include <SFML/Audio/SoundBuffer.hpp>
#include <SFML/Window/Event.hpp>
#include <array>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

// Which route keys are held this frame.
using Keys = std::array<bool, 4>;
// Called once per frame, before the grab keys are polled.
using Player = std::function<Keys(const Game&)>;

// Never touches a key.
Player idlePlayer();
// Presses a route's key when that route's first creature in reach is at
// relative frame 3: caught in time on every route.
Player inTimePlayer();
// Presses each key with the given chance per frame, from its own generator.
Player randomPlayer(unsigned seed, double chance);

// Relative frame of a creature for the grab hand (stage 2: frame - frameCount,
// ending: frame), or nothing when it is out of reach.
bool relativeFrame(const Particle& creature, int& relative);

constexpr float rigFrameTime = 1.0f / 60.0f;

// What one run shows, frame by frame where the stage changes.
struct RunReport {
    bool ended = false;          // the level ended by itself
    long frames = 0;             // frames played
    long finalStageFrame = -1;   // frame in which "starting final music!" (or the explore final stage) happened
    long routeZeroFinalFrame = -1; // first frame with route 0 in spawn state 7
    long spawnStopFrame = -1;    // first frame with every route in spawn state 8
    long endFrame = -1;          // frame in which the level clocks ended the level
    long firstCatchFrame = -1;   // first frame in which a route counted a catch
    long droneStopFrame = -1;    // first frame with no drone on
    long emptyGaugeMissFrame = -1; // first frame with a route reporting a miss on an empty gauge
    float finalTimeAtSpawnStop = 0.0f;
    float finalTimeAtEnd = 0.0f;
    float score = 0.0f;
    int goodHits = 0;
    int errorHits = 0;
    int finalPhaseCatches = 0;   // catches made by routes already in their final phase
    bool anyLayerStarted = false;
    bool droneAlwaysOn = true;
    std::string log;
};

class GameRig {
public:
    GameRig(int world, bool explore, unsigned seed = 1, bool tutorial = false);
    GameRig(const GameRig&) = delete;
    GameRig& operator=(const GameRig&) = delete;
    ~GameRig();

    // One play frame of the main loop. Returns true when the level ended in it.
    bool frame(const Keys& keys, float dt = rigFrameTime);
    // One level frame with events: what the main loop would do with them.
    LevelFrameOutcome step(const LevelFrameInput& input);
    // Plays until the level ends or maxSeconds of frames have passed.
    RunReport run(const Player& player, float maxSeconds);
    std::string logText() const { return logStream.str(); }

    struct DisplayNeeded {
        DisplayNeeded();
    };
    DisplayNeeded display;
    ScratchDir scratch;
    std::ostringstream logStream;
    Interface iface;
    RouteRig board;   // board settings and the level's silent layer sounds
    std::vector<std::vector<LevelSound>>& layerSounds;
    std::vector<sf::SoundBuffer> droneBuffers;
    std::vector<std::vector<sf::Texture>> creatureTextures;   // empty pictures the creatures point at
    Game game;
    TutorialGate tutorialGate;
};


// Writes a short silent Ogg break music where loadBreakMusic looks for it.
void writeBreakMusic(int track, float seconds = 3.0f);

// A key-press event as the window would hand it to the level frame.
sf::Event keyPress(sf::Keyboard::Key key);
