#include "game/game.h"

#include "audio/mix_levels.h"
#include "board/route_tables.h"
#include "board/spawn_state.h"

#include <algorithm>

namespace {

// A route that has scored starts with its first layer: is its file loaded?
bool aLayerCanStart(const std::vector<Route>& routes)
{
    for (const Route& route : routes)
        if (route.score >= 1 && route.layerLoaded(0)) return true;
    return false;
}

bool aLayerIsHeard(const std::vector<Route>& routes)
{
    for (const Route& route : routes) {
        // A sound not loaded yet reads as stopped.
        const LevelSound* layer = route.currentSound();
        if (layer && layer->getStatus() == sf::SoundSource::Playing) return true;
    }
    return false;
}
// The final-stage banner stays up this long.
constexpr float bannerSeconds = 8.0f;
// The explore clock text changes about ten times a second.
constexpr float exploreTick = 0.1f;
}

void Game::followStreak(const GrabTally& before, const GrabTally& after)
{
    if (after.notInTime() > before.notInTime()) view.streak = 0;
    view.streak += after.inTime - before.inTime;
    view.bestStreak = std::max(view.bestStreak, view.streak);
}

void Game::showRoutesInView()
{
    for (std::size_t k = 0; k < routes.size() && k < view.tallies.size(); ++k) {
        view.tallies[k] = routes[k].tally;
        view.grabMarks[k] = routes[k].grabMark;
        view.gaugeLevels[k] = routes[k].gaugeLevel;
    }
}

void Game::update(float dt)
{
    updateDroneFade(dt);
    silentRoutes = 0;
    routesAtTop = 0;

    bool anyFirstHit = false;
    int routesReady = 0;
    for (Route& route : routes) {
        const GrabTally before = route.tally;
        route.update(dt);
        followStreak(before, route.tally);
        if (route.levelOf(route.score) > finalStageLevel) ++routesReady;
        if (route.levelOf(route.score) > finalStageLevel && !finalStageEntered)
            ++routesAtTop;
        if (route.score == 0)
            ++silentRoutes;

        if (!exploreMode) {
            if (route.finalHit) {
                addGoodHit();
                route.finalHit = false;
                view.showScore(static_cast<int>(score));
                *log << "sc" << score << std::endl;
            }
            if (route.finalMiss) {
                ++errorHits;
                route.finalMiss = false;
                *log << "scerr" << score << std::endl;
            }
        } else if (route.gaugeEmptyMiss) {
            stopRequested = true;
        }

        if (route.firstHit)
            anyFirstHit = true;
    }

    view.routesReady = routesReady;
    showRoutesInView();

    // The first catch on a silent board brings the music in on every route.
    // The drone gives way at once to a layer that is ready to play; a layer
    // whose file the level loader is still reading would leave the board
    // silent, so the drone plays on until a layer is heard.
    if (anyFirstHit) {
        if (exploreMode || aLayerCanStart(routes)) fadeOutDrone();
        else droneWaitsForLayers = true;
        view.grabHint = false;
        *log << "first grab !" << std::endl;
        for (Route& route : routes)
            route.startRequest = true;
    }

    if (droneWaitsForLayers && !anyFirstHit && aLayerIsHeard(routes)) {
        droneWaitsForLayers = false;
        fadeOutDrone();
    }

    if (view.screen == LevelScreen::NormalPlay && !routes.empty()) {
        if (routesAtTop == 4) {
            for (Route& route : routes)
                route.stopRequest = true;
        }
        // The routes enter their final phase at the end of their own measure;
        // the level's final stage follows route 0.
        if (routes[0].spawnState == SpawnFinal && !view.finalStageShown) {
            *log << "starting final music!" << std::endl;
            view.finalStageShown = true;
            view.hudRiseRequested = true;
            view.bannerVisible = true;
            enterFinalStage();
        }
        if (view.finalStageShown && finalTime > bannerSeconds)
            view.bannerVisible = false;

        // Every route back at zero: the board falls silent and the drone returns.
        if (silentRoutes == 4 && routes[0].started) {
            startDrone();
            for (Route& route : routes) {
                route.stopSounds();
                route.started = false;
                route.currentLayer = -1;
                route.nextLayer = -1;
            }
        }

        specialCheck();

        if (finishRequested) {
            for (Route& route : routes)
                route.stopRequest = true;
            finishRequested = false;
        }
    }

    if (exploreMode) {
        tickTimer += dt;
        if (tickTimer > exploreTick) {
            tickTimer -= exploreTick;
            view.showClock(totalTime);
        }
    }

    // Explore mode does not wait for the end of the measure.
    if (routesAtTop == 4 && view.screen == LevelScreen::ExplorePlay) {
        for (Route& route : routes)
            route.finalPhase = true;
        enterFinalStage();
    }

    if (stopRequested) {
        for (Route& route : routes)
            route.stopSounds();
        music.stop();
    }

    totalTime += dt;
}

void Game::enterFinalStage()
{
    *log << "final stage" << std::endl;
    exploreTimer = worldLength(world);
    *log << "JUST SET TIMER EXPLORE TO " << exploreTimer << std::endl;
    *log << "this should be equal: " << static_cast<int>(exploreTimer) << std::endl;

    for (Route& route : routes)
        route.stopSounds();

    // Once per level: a second entry must not restart the music or its clock.
    if (!finalStageEntered) {
        setMusicVolume(mix::breakMusicVolume * sound->volume);
        music.play();
        finalStageEntered = true;
        routesAtTop = 0;
        finalTime = 0.0f;
        finalMusicOn = true;
    }
}
