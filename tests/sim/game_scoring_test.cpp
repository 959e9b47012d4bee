// The level score of the final stage and the measure evaluation that puts a
// route in the spotlight or the background.
#include "sim/game_rig.h"
#include "board/spawn_state.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

// Matches text that ends a log line, so "sc6" is not found inside "scerr6" without its newline.
bool logHas(const GameRig& rig, const std::string& line)
{
    return rig.logText().find(line + "\n") != std::string::npos;
}

// Puts every route in SpawnNormal with the given catches and misses and clears every cue. Only
// route 0 gets a cue, which is what makes specialCheck run at all.
void setMeasure(GameRig& rig, const std::array<std::array<int, 2>, 4>& counts)
{
    for (int r = 0; r < 4; ++r) {
        Route& route = rig.game.routes[r];
        route.measureHits = counts[r][0];
        route.measureMisses = counts[r][1];
        route.spawnState = SpawnNormal;
        route.measureCue = 0;
    }
    rig.game.routes[0].measureCue = 1;
}

} // namespace

// update(0) takes each hit or miss flag, clears it, scores it and logs it.
TEST(GameScoring, CatchesAreWorthSixUntilAMissDampsThem)
{
    GameRig rig(1, false);
    Game& game = rig.game;

    game.routes[1].finalHit = true;
    game.update(0.0f);
    EXPECT_FLOAT_EQ(game.score, 6.0f);
    EXPECT_FALSE(game.routes[1].finalHit);
    EXPECT_TRUE(logHas(rig, "sc6"));

    // A miss is counted but never takes points away.
    game.routes[2].finalMiss = true;
    game.update(0.0f);
    EXPECT_EQ(game.errorHits, 1);
    EXPECT_FLOAT_EQ(game.score, 6.0f);
    EXPECT_FALSE(game.routes[2].finalMiss);
    EXPECT_TRUE(logHas(rig, "scerr6"));

    game.routes[3].finalHit = true;
    game.update(0.0f);
    EXPECT_EQ(game.goodHits, 2);
    // After a miss the second catch is worth less than a full 6: 6 + 1 + 5·2/3 ≈ 10.33.
    EXPECT_FLOAT_EQ(game.score, static_cast<float>(6.0 + 1.0 + 5.0 * 2.0 / 3.0));
}

// In explore mode update neither counts nor clears the flags.
TEST(GameScoring, ExploreModeNeverScores)
{
    GameRig rig(1, true);
    Game& game = rig.game;
    game.routes[0].finalHit = true;
    game.routes[1].finalMiss = true;
    game.update(0.0f);
    EXPECT_EQ(game.score, 0.0f);
    EXPECT_EQ(game.goodHits, 0);
    EXPECT_EQ(game.errorHits, 0);
    // The route flags are left as they are.
    EXPECT_TRUE(game.routes[0].finalHit);
    EXPECT_TRUE(game.routes[1].finalMiss);
}

struct SpotlightCase {
    const char* name;
    std::array<std::array<int, 2>, 4> counts;  // catches, misses per route
    const char* line;                          // expected verdict line, or nullptr
    // 4 is the plain state setMeasure sets (the cases without a verdict keep it), 6 the spotlight
    // (see the next test), and 5 the other state.
    std::array<int, 4> states;                 // spawn states afterwards
};

TEST(GameSpecialCheck, SpotlightTable)
{
    // Ratios per route: catches / (catches + misses). For example, {3, 1} is 0.75 and {3, 2} is
    // 0.6, so the second case calls 3/5 good.
    const SpotlightCase cases[] = {
        {"one null among good and perfect", {{{4, 0}, {3, 1}, {2, 1}, {0, 2}}}, "null spotted! 3", {6, 6, 6, 5}},
        {"three fifths is good", {{{3, 2}, {3, 2}, {0, 2}, {3, 2}}}, "null spotted! 2", {6, 6, 5, 6}},
        {"one perfect among low and null", {{{4, 0}, {1, 3}, {0, 2}, {1, 2}}}, "perfect spotted! 0", {6, 5, 5, 5}},
        {"two perfect, two null", {{{2, 0}, {0, 2}, {3, 0}, {0, 3}}}, nullptr, {4, 4, 4, 4}},
        {"99 of 100 is in no class", {{{99, 1}, {3, 1}, {3, 1}, {0, 2}}}, nullptr, {4, 4, 4, 4}},
        {"a route with one event stops the check", {{{4, 0}, {3, 1}, {2, 1}, {0, 1}}}, nullptr, {4, 4, 4, 4}},
    };
    for (const SpotlightCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh rig per case, so each log holds that case alone.
        GameRig rig(1, false);
        setMeasure(rig, c.counts);
        rig.game.specialCheck();

        const std::string log = rig.logText();
        EXPECT_NE(log.find("special check !\n"), std::string::npos);
        if (c.line)
            EXPECT_NE(log.find(std::string(c.line) + "\n"), std::string::npos) << log;
        else
            EXPECT_EQ(log.find("spotted!"), std::string::npos) << log;
        for (int r = 0; r < 4; ++r) {
            const Route& route = rig.game.routes[r];
            EXPECT_EQ(route.spawnState, c.states[r]) << "route " << r;
            // Every route's cue becomes 2 whether or not a verdict came.
            EXPECT_EQ(route.measureCue, 2) << "route " << r;
            EXPECT_EQ(rig.game.checkHits[r], c.counts[r][0]);
            EXPECT_EQ(rig.game.checkMisses[r], c.counts[r][1]);
            // Only routes that changed state get ten special spawns and a volume slide with step
            // 1, toward 60 in the spotlight and 5 otherwise.
            if (c.states[r] != 4) {
                EXPECT_EQ(route.specialSpawnsLeft, 10);
                EXPECT_TRUE(route.volumeSliding);
                EXPECT_FLOAT_EQ(route.volumeStep, 1.0f);
                EXPECT_FLOAT_EQ(route.targetVolume, c.states[r] == 6 ? 60.0f : 5.0f);
            }
        }
        if (std::string(c.name) == "a route with one event stops the check") {
            EXPECT_EQ(log.find("allbig"), std::string::npos);
        }
    }
}

// Without any cue, specialCheck logs nothing and changes no state.
TEST(GameSpecialCheck, OnlyRoutesInPlainPlayChangeAndNothingRunsWithoutACue)
{
    GameRig rig(1, false);
    setMeasure(rig, {{{4, 0}, {3, 1}, {2, 1}, {0, 2}}});
    rig.game.routes[1].spawnState = SpawnFinal;
    rig.game.routes[0].measureCue = 0;
    rig.game.specialCheck();
    EXPECT_EQ(rig.logText().find("special check"), std::string::npos);
    EXPECT_EQ(rig.game.routes[0].spawnState, SpawnNormal);

    // A cue on any route, here route 2, triggers the check. Route 1 in SpawnFinal keeps its state
    // and gets no special spawns, while route 0 is still spotlighted.
    rig.game.routes[2].measureCue = 1;
    rig.game.specialCheck();
    EXPECT_NE(rig.logText().find("null spotted! 3\n"), std::string::npos);
    EXPECT_EQ(rig.game.routes[0].spawnState, SpawnSpotlight);
    EXPECT_EQ(rig.game.routes[1].spawnState, SpawnFinal);
    EXPECT_EQ(rig.game.routes[1].specialSpawnsLeft, 0);
}

TEST(GameSpecialCheck, WorldTwoHandsRouteZeroAnExtraSound)
{
    struct Case {
        int hits, misses, layers, pending;
        int extraAfter;
        bool generalCheck;
    };
    // Fields: hits, misses, layers playing, extra layer pending, the extra-layer value expected
    // afterwards, and whether the general check should still run.
    const Case cases[] = {
        {10, 0, 5, 0, 2, false},  // flawless with more than four layers: the second extra sound
        {10, 0, 4, 0, 1, false},
        {10, 0, 5, 1, 1, false},  // one already pending stays
        {99, 1, 5, 0, 2, false},  // 99/100 passes "above 0.99" as a float
        {2, 0, 5, 0, 0, true},    // too few events
        {9, 1, 5, 0, 0, true},    // not flawless enough
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.hits << "/" << c.misses << " layers " << c.layers);
        GameRig rig(2, false);
        setMeasure(rig, {{{c.hits, c.misses}, {3, 1}, {2, 1}, {0, 2}}});
        rig.game.routes[0].layersPlaying = c.layers;
        rig.game.routes[0].extraLayer = c.pending;
        rig.game.specialCheck();

        const std::string log = rig.logText();
        EXPECT_NE(log.find("special check level 2\ncounting\n"), std::string::npos);
        EXPECT_EQ(rig.game.routes[0].extraLayer, c.extraAfter);
        // The general check runs only when route 0 did not earn the world-2 extra sound.
        EXPECT_EQ(log.find("special check !") != std::string::npos, c.generalCheck);
        for (const Route& route : rig.game.routes)
            EXPECT_EQ(route.measureCue, 2);
    }
}
