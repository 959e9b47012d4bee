/*
 * Starts and clears a level's routes. initRoutes clears the previous level, makes its random draws
 * in a fixed order, and builds four routes from the board. clearRoutes stops the route sounds and
 * resets the pause fade, the drones and the level's clocks, score and counters.
 */
#include "game/game.h"

#include "base/world_tables.h"
#include "base/random_source.h"

#include <cstdlib>
#include <utility>

// The check vectors start as four zeros, one per route.
Game::Game(SoundSwitch& sound, std::ostream& log, const BoardSettings& board)
    : sound(&sound), log(&log), board(&board), checkHits(4, 0), checkMisses(4, 0)
{
}

Game::~Game() = default;

float worldLength(int world)
{
    // The length comes from the world's track, so worlds on the same track share a break length.
    return static_cast<float>(trackLength[worldTrack[world]]);
}

std::vector<int> shuffledRouteOrder()
{
    std::vector<int> order = {0, 1, 2, 3};
    // Each slot k swaps with a slot drawn by randomBelow(k + 1) among 0..k.
    for (int k = 1; k < 4; ++k)
        std::swap(order[k], order[randomBelow(k + 1)]);
    return order;
}

std::vector<int> randomExploreLayers()
{
    std::vector<int> layers(4);
    for (int& layer : layers)
        layer = randomBelow(5) + 1;
    return layers;
}

std::vector<int> exploreStartLevels(int world)
{
    // Faster tracks start higher so their short explore intro still leaves room to fall.
    int base = 1;
    int increments = 0;
    switch (worldTrack[world]) {
    case 0: base = 2; increments = 4; break;
    case 1: increments = 5; break;
    case 2: increments = 3; break;
    default: break;
    }
    // On track 0 every route starts at 2 and four single steps go to random routes, so the levels
    // sum to 12 (for example 3, 4, 2, 3); track 1 sums to 9, track 2 to 7.
    std::vector<int> levels(4, base);
    for (int k = 0; k < increments; ++k)
        ++levels[randomBelow(4)];
    return levels;
}

void Game::initRoutes()
{
    *log << "init routes !" << std::endl;
    clearRoutes();

    // Draw order matters: the same seed must give the same level.
    std::vector<int> order = shuffledRouteOrder();
    std::vector<int> layers = randomExploreLayers();
    std::vector<int> levels = exploreStartLevels(world);
    // This is a second, separate shuffle; the explore ramp reads it, while order above only sets
    // spawn states.
    routeOrder = shuffledRouteOrder();

    for (int i = 0; i < 4; ++i) {
        Route route(*board, i, sound->volume);
        // The order values 0 to 3 are the three intro states and SpawnFirstCreature, so exactly
        // one route sends a creature first.
        route.spawnState = order[i];
        if (exploreMode) {
            route.exploreMode = 1;
            route.droneSound = layers[i];
            route.gaugeLevel = levels[i];
        }
        routes.push_back(route);
    }

    view.startSession(exploreMode);
    loopsPlayed = 0;
}

void Game::clearRoutes()
{
    droneWaitsForLayers = false;
    *log << "clearing routes" << std::endl;
    // Sounds are stopped only when a full set of four routes exists.
    if (routes.size() == 4) {
        for (Route& route : routes)
            route.stopSounds();
    }
    // Left in the middle of a pause fade, or paused: the sounds are stopped
    // above, and the next level starts with none of that fade.
    pauseFade = PauseFade::None;
    soundsPaused = false;
    paused = false;
    pauseGain = FadeLevel{};
    for (Route& route : routes)
        route.setSoundFade(1.0f);
    routes.clear();

    finalMusicOn = false;
    stopDrones();
    tutorialRequested = false;
    stopRequested = false;
    totalTime = 0.0f;
    finalTime = 0.0f;
    tickTimer = 0.0f;
    score = 0.0f;
    routesAtTop = 0;
    finalStageEntered = false;
    goodHits = 0;
    errorHits = 0;
    *log << "done clearing routes" << std::endl;
}
