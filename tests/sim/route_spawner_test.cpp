/*
 * Drives Route::updateSpawner one beat at a time and checks each spawn state against a replay of
 * the same std::rand draws. A test seeds srand and works out the draws the spawner should make:
 * state advances, spawn chances, hop groups and chooseAnimation calls. It then reseeds with the
 * same value, runs beat, and compares the creature's hops, the wait it set and the beat counter.
 * Both runs share the global rand sequence, so one extra or missing draw in the spawner shows up
 * as a mismatch. inGroup checks an animation against a route's choice row.
 */
#include "route_rig.h"

#include "board/anim_tables.h"
#include "board/route_tables.h"
#include "board/spawn_state.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>

namespace {

// One beat of the spawner, nothing else.
void beat(Route& route)
{
    // With the timer cleared, a step of slightly more than one beat length lets exactly one beat
    // pass. The extra 1% guards against float rounding.
    route.beatTimer = 0.0f;
    route.updateSpawner(route.beatLength() * 1.01f);
}

bool inGroup(int route, int group, int animation)
{
    // The choice table is indexed by route, then by group; each row lists the candidate
    // animations.
    const ChoiceRow& row = choiceTable[route][group];
    return std::find(row.begin(), row.end(), animation) != row.end();
}

} // namespace

// In the intro states, one rand() % 5 draw per beat advances the state when it is 0, until state
// 3. The expected sequence is built from the same seed.
TEST(RouteSpawner, IntroStatesAdvanceOnOneDrawInFive)
{
    RouteRig rig(1);
    Route route = rig.makeRoute(1);
    std::srand(11);
    std::vector<int> expected;
    int state = 0;
    // Stops after 30 beats or once state 3 is reached.
    for (int i = 0; i < 30 && state < 3; ++i) {
        if (std::rand() % 5 == 0) ++state;
        expected.push_back(state);
    }
    std::srand(11);
    std::vector<int> seen;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        beat(route);
        seen.push_back(route.spawnState);
    }
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(route.beatsSinceSpawn, static_cast<int>(expected.size()));
    // The intro states count beats but send no creature.
    EXPECT_TRUE(route.particles.empty());
}

TEST(RouteSpawner, FirstCreatureFromGroupZero)
{
    // Each case gives a world, an explore flag, the state expected next, and the beats added to
    // the longest spacing. World 1 adds 3 and world 0 adds 2; explore mode moves on to state 10
    // instead of 4.
    struct Case { int world, exploreMode, nextState, margin; };
    for (const Case c : {Case{1, 0, 4, 3}, Case{0, 0, 4, 2}, Case{3, 1, 10, 2}}) {
        RouteRig rig(c.world);
        Route route = rig.makeRoute(2);
        route.exploreMode = c.exploreMode;
        route.spawnState = SpawnFirstCreature;
        std::srand(5);
        // Three draws from group 0 for route 2. The last argument is the previous wait that
        // chooseAnimation reports as previousWait.
        int a = chooseAnimation(0, 2, 5), b = chooseAnimation(0, 2, 5), cc = chooseAnimation(0, 2, 5);
        std::srand(5);
        beat(route);
        ASSERT_EQ(route.particles.size(), 1u);
        EXPECT_EQ(route.particles[0].hops, (std::array<int, 3>{a, b, cc}));
        // The next spawn waits for the longest spacing among the three hops, plus the margin for
        // the case.
        EXPECT_EQ(route.spawnWait, longestSpacing(a, b, cc, 2) + c.margin);
        EXPECT_EQ(route.spawnState, c.nextState);
        EXPECT_EQ(route.beatsSinceSpawn, 1);
    }
}

TEST(RouteSpawner, PlayStateDrawsAndWaits)
{
    RouteRig rig(3); // difficulty 1
    // Chance out of 15 of spawning, from row 1 of spawnChance at gauge level 5.
    int chance = spawnChance[1][5];
    int spawned = 0, failed = 0;
    for (unsigned seed = 1; seed <= 40; ++seed) {
        Route route = rig.makeRoute(1);
        route.spawnState = SpawnNormal;
        route.gaugeLevel = 5;
        route.spawnWait = 2;
        route.beatsSinceSpawn = 2;
        beat(route); // the wait is not over: counted only
        EXPECT_EQ(route.beatsSinceSpawn, 3);

        std::srand(seed);
        // Replays the play state. One draw is checked against the chance. On success, a draw picks
        // the third hop's group (0..3), two hops come from the gauge level's group, and one comes
        // from the drawn group.
        bool success = std::rand() % 15 < chance;
        int third = success ? std::rand() % 4 : -1;
        int a = success ? chooseAnimation(5, 1, 3) : -1;
        int b = success ? chooseAnimation(5, 1, 3) : -1;
        int c = success ? chooseAnimation(third, 1, 3) : -1;
        // The value that follows these draws. If the spawner draws the same number of times, its
        // next rand() returns this value.
        int after = std::rand();
        std::srand(seed);
        beat(route);
        EXPECT_EQ(std::rand(), after) << "seed " << seed;
        EXPECT_EQ(route.beatsSinceSpawn, 1); // spawned or not: a full wait again
        if (success) {
            ++spawned;
            ASSERT_EQ(route.particles.size(), 1u);
            EXPECT_EQ(route.particles[0].hops, (std::array<int, 3>{a, b, c}));
            // The play state adds a margin of 2 beats to the longest spacing.
            EXPECT_EQ(route.spawnWait, longestSpacing(a, b, c, 1) + 2);
        } else {
            ++failed;
            EXPECT_TRUE(route.particles.empty());
            // A failed draw leaves the previous wait in place.
            EXPECT_EQ(route.spawnWait, 2);
        }
    }
    // Over 40 seeds both outcomes must occur, so both branches were checked.
    EXPECT_GT(spawned, 0);
    EXPECT_GT(failed, 0);
}

// At gauge levels 0 and 1, the third hop also comes from the level's own group, not from a drawn
// one.
TEST(RouteSpawner, LowLevelsUseTheirOwnGroupForTheThirdHop)
{
    RouteRig rig(1);
    for (int level : {0, 1}) {
        Route route = rig.makeRoute(3);
        route.spawnState = SpawnNormal;
        route.gaugeLevel = level;
        route.beatsSinceSpawn = 6;
        // Tries seeds until a creature appears, up to 99. beatsSinceSpawn is reset to 6 each time
        // so every beat draws.
        for (unsigned seed = 1; route.particles.empty() && seed < 100; ++seed) {
            std::srand(seed);
            beat(route);
            route.beatsSinceSpawn = 6;
        }
        ASSERT_EQ(route.particles.size(), 1u);
        for (int hop : route.particles[0].hops) EXPECT_TRUE(inGroup(3, level, hop)) << hop;
    }
}

// States 5 and 6 send bursts of ten creatures. A draw that fails after the wait is over lets
// beatsSinceSpawn keep counting, so the spawner draws again on the next beat.
TEST(RouteSpawner, BurstsRetryNextBeatAndEndAfterTen)
{
    RouteRig rig(2);
    for (int state : {5, 6}) {
        Route route = rig.makeRoute(1);
        route.spawnState = state;
        route.specialSpawnsLeft = 10;
        route.beatsSinceSpawn = 6;
        std::srand(77);
        int beats = 0;
        bool sawRetry = false;
        // The 2000-beat bound ends the loop if a burst never finishes.
        while (route.spawnState == state && beats < 2000) {
            std::size_t before = route.particles.size();
            int since = route.beatsSinceSpawn;
            // The wait is over once more beats have passed than spawnWait.
            bool waitOver = since > route.spawnWait;
            beat(route);
            ++beats;
            if (waitOver && route.particles.size() == before) {
                EXPECT_EQ(route.beatsSinceSpawn, since + 1); // a failed draw tries again next beat
                sawRetry = true;
            }
        }
        EXPECT_TRUE(sawRetry);
        ASSERT_EQ(route.particles.size(), 10u);
        EXPECT_EQ(route.spawnState, SpawnNormal);
        // Leaving a burst starts a volume slide towards 50 in steps of 1.
        EXPECT_TRUE(route.volumeSliding);
        EXPECT_FLOAT_EQ(route.targetVolume, 50.0f);
        EXPECT_FLOAT_EQ(route.volumeStep, 1.0f);
        for (const Particle& creature : route.particles) {
            // State 6 takes its hops from groups 9, 8 and 7 in that order; state 5 takes all three
            // from group 0.
            std::array<int, 3> groups = state == 6 ? std::array<int, 3>{9, 8, 7} : std::array<int, 3>{0, 0, 0};
            for (int hop = 0; hop < 3; ++hop) EXPECT_TRUE(inGroup(1, groups[hop], creature.hops[hop]));
        }
        // The last creature of the burst waits with the margin of the play state.
        const Particle& last = route.particles.back();
        EXPECT_EQ(route.spawnWait, longestSpacing(last.hops[0], last.hops[1], last.hops[2], 1) + 1);
    }
}

TEST(RouteSpawner, FinalPhaseAndTutorial)
{
    RouteRig rig(1);
    Route route = rig.makeRoute(2);
    route.spawnState = SpawnFinal;
    route.beatsSinceSpawn = 9;
    std::srand(3);
    // Final phase: a spawn on rand() % 6 <= 3, four chances in six. The hop groups are drawn from
    // 0..10, 6..10 and 4..10, with previous wait 9.
    bool spawns = std::rand() % 6 <= 3;
    int ga = std::rand() % 11, gb = std::rand() % 5 + 6, gc = std::rand() % 7 + 4;
    int a = chooseAnimation(ga, 2, 9), b = chooseAnimation(gb, 2, 9), c = chooseAnimation(gc, 2, 9);
    std::srand(3);
    beat(route);
    // Seed 3 must spawn, so the comparisons below always run.
    ASSERT_TRUE(spawns);
    ASSERT_EQ(route.particles.size(), 1u);
    EXPECT_EQ(route.particles[0].hops, (std::array<int, 3>{a, b, c}));
    EXPECT_EQ(route.spawnWait, longestSpacing(a, b, c, 2) + 2); // no extra beat in the final phase

    Route tutorial = rig.makeRoute(0);
    tutorial.spawnState = SpawnTutorial;
    tutorial.spawnWait = 7;
    // The tutorial state sends nothing until tutorialRequest is set. It then sends one group-0
    // creature and clears the request.
    beat(tutorial);
    EXPECT_TRUE(tutorial.particles.empty());
    tutorial.tutorialRequest = true;
    beat(tutorial);
    ASSERT_EQ(tutorial.particles.size(), 1u);
    for (int hop : tutorial.particles[0].hops) EXPECT_TRUE(inGroup(0, 0, hop));
    EXPECT_FALSE(tutorial.tutorialRequest);
    // A tutorial spawn keeps spawnWait as it was and does not reset the beat counter, so two beats
    // give a count of 2.
    EXPECT_EQ(tutorial.spawnWait, 7);
    EXPECT_EQ(tutorial.beatsSinceSpawn, 2);
}

TEST(RouteSpawner, ExploreStateArmsTricks)
{
    RouteRig rig(1);
    struct Case { int feintLevel, fadeStrength; bool finalPhase; };
    for (const Case c : {Case{0, 0, false}, Case{1, 0, true}, Case{1, 6, false}, Case{0, 3, false}}) {
        for (unsigned seed = 1; seed <= 30; ++seed) {
            Route route = rig.makeRoute(3);
            route.spawnState = SpawnExplore;
            route.feintLevel = c.feintLevel;
            route.fadeStrength = c.fadeStrength;
            route.finalPhase = c.finalPhase;
            route.beatsSinceSpawn = 8;
            std::srand(seed);
            // Explore state: a spawn on rand() % 6 below 3, or below 4 in the final phase. The
            // second draw, made only when a creature spawns, decides a feint when its value is
            // odd.
            bool spawns = std::rand() % 6 < (c.finalPhase ? 4 : 3);
            bool odd = spawns && std::rand() % 2 == 1;
            std::srand(seed);
            beat(route);
            EXPECT_EQ(route.beatsSinceSpawn, 1);
            ASSERT_EQ(route.particles.size(), spawns ? 1u : 0u);
            if (!spawns) continue;
            const Particle& creature = route.particles[0];
            // An odd draw is a feint only when feintLevel is not 0. A fade is pending whenever
            // fadeStrength is above 0.
            bool feint = odd && c.feintLevel != 0;
            EXPECT_EQ(creature.feintPending, feint);
            EXPECT_EQ(creature.fadePending, c.fadeStrength > 0);
            int longest = longestSpacing(creature.hops[0], creature.hops[1], creature.hops[2], 3);
            // A feint sets a fixed wait of 5 beats; otherwise the wait is the longest spacing plus
            // 2.
            EXPECT_EQ(route.spawnWait, feint ? 5 : longest + 2);
        }
    }
}
