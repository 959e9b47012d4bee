#include "game/game.h"

#include "audio/mix_levels.h"
#include "board/spawn_state.h"
#include "ui/interface.h"
#include "ui/menu_choices.h"
#include "ui/screens.h"

namespace {
// The final-stage banner stays up this long.
constexpr float bannerSeconds = 8.0f;
// The explore clock text changes about ten times a second.
constexpr float exploreTick = 0.1f;
}

void Game::update(float dt)
{
    updateDroneFade(dt);
    silentRoutes = 0;
    if (routesAtTop != -1)
        routesAtTop = 0;

    bool anyFirstHit = false;
    for (Route& route : routes) {
        route.update(dt);
        if (route.levelOf(route.score) > 8 && routesAtTop != -1)
            ++routesAtTop;
        if (route.score == 0)
            ++silentRoutes;

        if (!exploreMode) {
            if (route.finalHit) {
                addGoodHit();
                route.finalHit = false;
                iface->setHudScore(static_cast<int>(score));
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

    // The first catch on a silent board brings the music in on every route.
    if (anyFirstHit) {
        fadeOutDrone();
        iface->grabHint = false;
        if (iface->labelSprites.size() > LabelExplore)
            iface->labelSprites[LabelExplore].setColor(sf::Color(255, 255, 255, 255));
        *log << "first grab !" << std::endl;
        for (Route& route : routes)
            route.startRequest = true;
    }

    if (iface->screen == NormalPlay && !routes.empty()) {
        if (routesAtTop == 4) {
            for (Route& route : routes)
                route.stopRequest = true;
        }
        // The routes enter their final phase at the end of their own measure;
        // the level's final stage follows route 0.
        if (routes[0].spawnState == SpawnFinal && !iface->finalMusicStarted) {
            *log << "starting final music!" << std::endl;
            iface->finalMusicStarted = true;
            iface->startHudRise();
            iface->bannerVisible = true;
            enterFinalStage();
        }
        if (iface->finalMusicStarted && finalTime > bannerSeconds)
            iface->bannerVisible = false;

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
            iface->setHudTime(totalTime);
        }
    }

    // Explore mode does not wait for the end of the measure.
    if (routesAtTop == 4 && iface->screen == ExplorePlay) {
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
    if (routesAtTop != -1) {
        setMusicVolume(mix::breakMusicVolume * iface->volume);
        music.play();
        routesAtTop = -1;
        finalTime = 0.0f;
        finalMusicOn = true;
    }
}
