/*
 * Scores good hits and, whenever some route's measureCue is 1, judges the four routes' catches in
 * the measure to send routes into the spotlight or the background. specialCheck copies each
 * route's measureHits and measureMisses into checkHits and checkMisses, classifies their ratios
 * with classify, and then sets every cue to measureEvaluated.
 */
#include "game/game.h"

#include "board/spawn_state.h"
#include "base/world_tables.h"

namespace {

enum class RatioClass { None, Perfect, Good, Low, Null };

constexpr int specialSpawns = 10;
constexpr int measureEvaluated = 2;

// The catch ratio of a measure is kept as a float and compared with double
// constants, so 3/5 lands just above 0.6 and 99/100 just above 0.99.
float measureRatio(int hits, int misses)
{
    // With hits + misses at zero this is 0/0, a NaN that fails every test in classify and comes
    // out None; both callers check the counts first.
    return static_cast<float>(static_cast<double>(hits) / static_cast<double>(hits + misses));
}

RatioClass classify(float ratio)
{
    if (ratio == 1.0f)
        return RatioClass::Perfect;
    if (ratio > 0.6 && ratio < 0.99)
        return RatioClass::Good;
    if (ratio > 0.0 && ratio < 0.6)
        return RatioClass::Low;
    if (ratio == 0.0f)
        return RatioClass::Null;
    // A ratio in none of the ranges above returns None, for example 99/100, which lands just above
    // 0.99 and below 1.
    return RatioClass::None;
}

// Only a route in plain play can be moved into the spotlight or the background.
void putInSpecialState(Route& route, bool spotlight)
{
    if (route.spawnState != SpawnNormal)
        return;
    route.spawnState = spotlight ? SpawnSpotlight : SpawnBackground;
    route.specialSpawnsLeft = specialSpawns;
    route.volumeSliding = true;
    route.volumeStep = 1.0f;
    route.targetVolume = spotlight ? 60.0f : 5.0f;
}

} // namespace

void Game::addGoodHit()
{
    ++goodHits;
    // goodHits is raised first, so the share includes this hit and the divisor is never zero; with
    // 3 good and 1 error hit after the increment, the score rises by 1 + 5 * 3/4 = 4.75.
    score += 1.0 + 5.0 * static_cast<double>(goodHits) / static_cast<double>(goodHits + errorHits);
}

void Game::specialCheck()
{
    if (routes.size() != 4)
        return;

    auto markAllEvaluated = [this] {
        for (Route& route : routes)
            route.measureCue = measureEvaluated;
    };

    if (routes[0].measureCue == 1) {
        // World 2 rewards a flawless measure on route 0 with one of its extra sounds.
        if (worldTrack[world] == 2) {
            Route& first = routes[0];
            *log << "special check level 2" << std::endl;
            checkHits[0] = first.measureHits;
            checkMisses[0] = first.measureMisses;
            *log << "counting" << std::endl;
            // Here route 0 needs at least 3 events, one more than the four-route check asks; with
            // too few, or a ratio at or below 0.99, control falls through to that check.
            if (checkHits[0] + checkMisses[0] > 2) {
                *log << "enough!" << std::endl;
                if (measureRatio(checkHits[0], checkMisses[0]) > 0.99) {
                    *log << "percentage ok => SPECIAL" << std::endl;
                    if (first.extraLayer == 0)
                        first.extraLayer = first.layersPlaying > 4 ? 2 : 1;
                    markAllEvaluated();
                    return;
                }
            }
        }
    } else if (routes[1].measureCue != 1 && routes[2].measureCue != 1 && routes[3].measureCue != 1) {
        return;
    }

    *log << "special check !" << std::endl;
    bool enoughEvents = true;
    for (int i = 0; i < 4; ++i) {
        checkHits[i] = routes[i].measureHits;
        checkMisses[i] = routes[i].measureMisses;
        // One route under 2 events marks every cue evaluated and changes no spawn state.
        if (checkHits[i] + checkMisses[i] < 2)
            enoughEvents = false;
    }
    if (!enoughEvents) {
        markAllEvaluated();
        return;
    }

    *log << "allbig" << std::endl;
    int perfect = 0, good = 0, low = 0, null = 0;
    int perfectRoute = -1, nullRoute = -1;
    for (int i = 0; i < 4; ++i) {
        switch (classify(measureRatio(checkHits[i], checkMisses[i]))) {
        case RatioClass::Perfect: ++perfect; perfectRoute = i; break;
        case RatioClass::Good: ++good; break;
        case RatioClass::Low: ++low; break;
        case RatioClass::Null: ++null; nullRoute = i; break;
        case RatioClass::None: break;
        }
    }

    // Ratios of 0, 1, 0.8 and 0.7 give one Null and three Perfect or Good, so route 0 goes to the
    // background and the other three to the spotlight.
    if (null == 1 && perfect + good == 3) {
        *log << "null spotted! " << nullRoute << std::endl;
        for (int i = 0; i < 4; ++i)
            putInSpecialState(routes[i], i != nullRoute);
    } else if (perfect == 1 && low + null == 3) {
        *log << "perfect spotted! " << perfectRoute << std::endl;
        for (int i = 0; i < 4; ++i)
            putInSpecialState(routes[i], i == perfectRoute);
    }
    // With every cue at 2, the next call returns early instead of judging the same measure again.
    markAllEvaluated();
}
