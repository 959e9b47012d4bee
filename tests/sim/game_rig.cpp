/*
 * Builds a headless level for tests and plays it frame by frame. The constructor checks for a
 * display, writes and loads silent break music, and shows the level screen for the chosen mode or
 * the tutorial. It then gives four drones copies of the board's buffer, points the board settings
 * at empty creature textures, sets up the routes and starts the drone. frame and step pass input
 * to stepLevelFrame with the rig's game, interface and tutorial gate. run asks a Player for keys
 * before each frame and records in a RunReport the first frame at which each stage change shows.
 */
#include "sim/game_rig.h"
#include "app/level_display.h"
#include "support/test_support.h"

#include "board/anim_tables.h"
#include "board/board_settings.h"
#include "board/spawn_state.h"
#include "base/world_tables.h"
#include "ui/screens.h"

#include <SFML/Audio/OutputSoundFile.hpp>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <stdexcept>

namespace {

// Window size handed to the Interface; nothing is drawn on screen.
constexpr float rigWindowWidth = 2048.0f;
constexpr float rigWindowHeight = 1536.0f;
// Sample rate of the silent break music: the default 3 seconds make 24000 mono samples.
constexpr unsigned sampleRate = 8000;


} // namespace

// As the first declared member this runs before iface and board create any texture, and throwing
// here stops the rig from being built at all.
GameRig::DisplayNeeded::DisplayNeeded()
{
    if (!ensureDisplay())
        throw std::runtime_error("the game's textures need an X display: none is set and Xvfb did not start");
}

// Only the key code is set; every other field of the key event is false, so no modifier is held.
sf::Event keyPress(sf::Keyboard::Key key)
{
    sf::Event event;
    event.type = sf::Event::KeyPressed;
    event.key = {key, false, false, false, false};
    return event;
}

void writeBreakMusic(int track, float seconds)
{
    const std::string path = breakMusicFile(track);
    // The directory is created first, so opening the file does not fail on a fresh scratch tree.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::vector<sf::Int16> samples(static_cast<std::size_t>(seconds * sampleRate), 0);
    sf::OutputSoundFile file;
    if (!file.openFromFile(path, sampleRate, 1))
        throw std::runtime_error("cannot write " + path);
    // The file is written when `file` goes out of scope at the end of the function; a failed open
    // has already thrown.
    file.write(samples.data(), samples.size());
}

bool relativeFrame(const Particle& creature, int& relative)
{
    // In reach from five frames before the landing.
    return !creature.finished && framesFromLanding(creature, relative) && relative >= -5;
}

// All four keys are false on every call, whatever the game state.
Player idlePlayer()
{
    return [](const Game&) { return Keys{}; };
}

Player inTimePlayer()
{
    return [](const Game& game) {
        Keys keys{};
        // Bounded by both the route count and the four keys, so extra routes get no key.
        for (std::size_t r = 0; r < game.routes.size() && r < keys.size(); ++r) {
            const Route& route = game.routes[r];
            for (const Particle& creature : route.particles) {
                int relative = 0;
                // Creatures that are finished or more than five frames before landing are skipped;
                // the next one on the route is tried.
                if (!relativeFrame(creature, relative))
                    continue;
                // Only the first creature in reach decides; never hold a closed hand shut.
                keys[r] = relative == 3 && route.grabState == GrabState::Idle;
                // The loop ends after the first creature in reach even when the key stays up. For
                // example, at relative 2 nothing is pressed, and on the next frame, at 3, the key
                // goes down if the hand is idle.
                break;
            }
        }
        return keys;
    };
}

Player randomPlayer(unsigned seed, double chance)
{
    // The generator sits behind a shared_ptr because the lambda is not mutable: its state still
    // advances between calls, and every copy of the Player draws from one sequence.
    auto engine = std::make_shared<std::mt19937>(seed);
    return [engine, chance](const Game&) {
        std::bernoulli_distribution press(chance);
        Keys keys{};
        for (bool& key : keys)
            key = press(*engine);
        return keys;
    };
}

GameRig::GameRig(int world, bool explore, unsigned seed, bool tutorial)
    : iface(rigWindowWidth, rigWindowHeight, &logStream), board(world), layerSounds(board.soundLists),
      game(iface.soundSwitch, logStream, board.settings)
{
    // The interface reads the level's view through this pointer, so it must be set before any
    // screen is shown.
    iface.level = &game.view;
    // Seeding comes before any set-up step; the route draws in initRoutes follow the C generator,
    // so a seed repeats a run.
    srand(seed);
    // world must be a valid index into worldTrack.
    const int track = worldTrack[world];

    // What the level start of the shell does, minus the pictures and the loader thread.
    writeBreakMusic(track);
    game.world = world;
    game.exploreMode = explore;
    // loadBreakMusic reads the file just written; if it fails, the constructor throws.
    if (!game.loadBreakMusic(track))
        throw std::runtime_error("break music did not open");
    if (tutorial) {
        showLevelScreen(game, iface, LevelScreen::Tutorial);
    } else {
        // The break music loops only in explore mode.
        game.music.setLoop(explore);
        showLevelScreen(game, iface, explore ? LevelScreen::ExplorePlay : LevelScreen::NormalPlay);
    }

    // The buffers are filled before any drone points at them, and the vector is never resized
    // afterwards, so the addresses the drones hold stay valid for the rig's life.
    droneBuffers.assign(4, board.buffer);
    game.drones.resize(4);
    for (int k = 0; k < 4; ++k)
        game.drones[k].setBuffer(droneBuffers[k]);

    // The creatures' own settings, as start-up publishes them.
    BoardSettings& settings = board.settings;
    // One list per route, with normalCount[r] + specialCount empty textures, held by the rig
    // because the settings keep only a pointer.
    creatureTextures.assign(4, {});
    for (int r = 0; r < 4; ++r)
        creatureTextures[r].resize(normalCount[r] + specialCount);
    settings.creatureTextures = &creatureTextures;

    // The routes are set up after the settings are published. The tutorial spawn state is written
    // after initRoutes, because initRoutes draws its own start states and would overwrite it.
    game.initRoutes();
    if (tutorial) {
        iface.tutorial.tutorialStep = 0;
        for (Route& route : game.routes) route.spawnState = SpawnTutorial;
    }
    game.startDrone();
}

GameRig::~GameRig()
{
    // The music and the routes' sounds stop here, before game and the buffers it uses are
    // destroyed.
    game.music.stop();
    game.clearRoutes();
}

bool GameRig::frame(const Keys& keys, float dt)
{
    // Only the held keys and the frame time are set; the other input fields keep their defaults.
    LevelFrameInput input;
    input.keysHeld = keys;
    input.frameTime = dt;
    return step(input).levelEnded;
}

LevelFrameOutcome GameRig::step(const LevelFrameInput& input)
{
    return stepLevelFrame(game, iface, tutorialGate, input);
}

RunReport GameRig::run(const Player& player, float maxSeconds)
{
    RunReport report;
    // Number of frames, truncated toward zero, at a fixed sixtieth of a second each.
    const long maxFrames = static_cast<long>(maxSeconds / rigFrameTime);
    // Holds the previous frame's final-music state, so only an off-to-on change sets
    // finalStageFrame.
    bool finalWasOn = game.finalMusicOn;
    for (long f = 0; f < maxFrames; ++f) {
        // The player sees the game as it stood before this frame.
        const Keys keys = player(game);
        // Hit counts before the frame, one per route; the fixed size of four caps how many routes
        // this can track.
        std::array<int, 4> hitsBefore{};
        for (std::size_t r = 0; r < game.routes.size(); ++r)
            hitsBefore[r] = game.routes[r].totalHits;

        const bool ended = frame(keys);
        report.frames = f + 1;

        for (std::size_t r = 0; r < game.routes.size(); ++r) {
            const Route& route = game.routes[r];
            // A catch counts toward finalPhaseCatches only if its route is in its final phase
            // after the frame.
            if (route.finalPhase)
                report.finalPhaseCatches += route.totalHits - hitsBefore[r];
            if (route.started || route.layersPlaying > 0)
                report.anyLayerStarted = true;
            if (route.totalHits > hitsBefore[r] && report.firstCatchFrame < 0)
                report.firstCatchFrame = f;
            if (route.gaugeEmptyMiss && report.emptyGaugeMissFrame < 0)
                report.emptyGaugeMissFrame = f;
        }
        // One frame without the drone clears droneAlwaysOn for good.
        if (!game.droneOn) {
            report.droneAlwaysOn = false;
            if (report.droneStopFrame < 0)
                report.droneStopFrame = f;
        }
        // routes[0] must exist here.
        if (report.routeZeroFinalFrame < 0 && game.routes[0].spawnState == SpawnFinal)
            report.routeZeroFinalFrame = f;
        if (!finalWasOn && game.finalMusicOn && report.finalStageFrame < 0)
            report.finalStageFrame = f;
        finalWasOn = game.finalMusicOn;
        bool allStopped = true;
        // With no routes this stays true.
        for (const Route& route : game.routes)
            allStopped = allStopped && route.spawnState == SpawnStopped;
        if (allStopped && report.spawnStopFrame < 0) {
            report.spawnStopFrame = f;
            report.finalTimeAtSpawnStop = game.finalTime;
        }
        if (ended) {
            report.ended = true;
            report.endFrame = f;
            report.finalTimeAtEnd = game.finalTime;
            // Stops at once, so endFrame is always frames - 1.
            break;
        }
    }
    // Totals are read after the loop, whether the level ended or the time ran out.
    report.score = game.score;
    report.goodHits = game.goodHits;
    report.errorHits = game.errorHits;
    report.log = logText();
    return report;
}
