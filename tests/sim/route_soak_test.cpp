// Four routes of a world played for minutes of game time by scripted players.
#include "route_rig.h"

#include "board/spawn_state.h"
#include "base/world_tables.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// Scripted players: Perfect presses only at the in-time moment of a landed creature, Never holds
// back, and Random presses on roughly one frame in forty.
enum class Player { Perfect, Never, Random };

// Presses when a landed creature is two frames into its ending (in time), never, or at random.
bool wantsKey(const Route& route, Player player)
{
    switch (player) {
    case Player::Perfect:
        // No press while a grab is under way; otherwise the perfect player presses on the first
        // frame that any uncaught creature reaches stage 3, frame 2.
        if (route.grabState != GrabState::Idle) return false;
        for (const Particle& creature : route.particles)
            if (!creature.caught && creature.stage == 3 && creature.frame == 2) return true;
        return false;
    case Player::Never:
        return false;
    case Player::Random:
        // The rand sequence is fixed by the seed that play gives std::srand, so a random run
        // repeats exactly.
        return std::rand() % 40 == 0;
    }
    return false;
}

// Runs after every frame of every route. The gauge stays in 0..10, playing layers stay within
// layerCount, currentLayer stays below the length of the world's sound list for that route, there
// are at most 12 live creatures, and grabState is one of its four values.
void checkInvariants(const Route& route, const RouteRig& rig)
{
    ASSERT_GE(route.score, 0);
    // An explore route's score is set to 100 once its last measure has played.
    if (route.exploreMode == 0) {
        // A normal route's score is capped by maxScore. An explore route is left out because its
        // score is set to 100 at the end.
        ASSERT_LE(route.score, route.maxScore);
    }
    ASSERT_GE(route.gaugeLevel, 0);
    ASSERT_LE(route.gaugeLevel, 10);
    ASSERT_GE(route.layersPlaying, 0);
    ASSERT_LE(route.layersPlaying, route.layerCount);
    ASSERT_LT(route.currentLayer, static_cast<int>(rig.soundLists[route.index].size()));
    ASSERT_LE(route.particles.size(), 12u);
    ASSERT_GE(static_cast<int>(route.grabState), 0);
    ASSERT_LE(static_cast<int>(route.grabState), 3);
}

// Wraps the routes so play can hand back their state as it was when a fatal failure stopped the
// run.
struct Outcome {
    std::vector<Route> routes;
};

Outcome play(RouteRig& rig, Player player, float minutes, unsigned seed)
{
    std::srand(seed);
    Outcome outcome{rig.makeRoutes()};
    // Staggers the routes' starting spawn states by seed. With seed 1, routes 0..3 start in states
    // 1, 2, 3, 0.
    for (int i = 0; i < 4; ++i) outcome.routes[i].spawnState = (i + static_cast<int>(seed)) % 4;
    // Minutes of game time turned into frame steps. For example, 5 minutes at dt = 1/60 is 5 * 60
    // * 60 = 18000 frames.
    int frames = static_cast<int>(minutes * 60.0f / rig.dt);
    for (int frame = 0; frame < frames; ++frame) {
        for (Route& route : outcome.routes) {
            if (frame == 120) route.startRequest = true; // the music starts after two seconds
            rig.frame(route, wantsKey(route, player));
            route.missedGrab = false; // the main loop plays the touch sound and clears it
            checkInvariants(route, rig);
            // ASSERT_* inside checkInvariants only returns from that helper, so the failure is
            // checked here to end the whole run. The callers then assert on it too.
            if (::testing::Test::HasFatalFailure()) return outcome;
        }
    }
    return outcome;
}

} // namespace

// Five minutes of perfect play must fill every route: score at maxScore, gauge at 10, all wanted
// layers playing, and no miss streak.
TEST(RouteSoak, PerfectPlayFillsEveryRoute)
{
    for (int world = 0; world < 4; ++world) {
        RouteRig rig(world);
        Outcome outcome = play(rig, Player::Perfect, 5.0f, 1);
        ASSERT_FALSE(HasFatalFailure());
        for (const Route& route : outcome.routes) {
            SCOPED_TRACE("world " + std::to_string(world) + " route " + std::to_string(route.index));
            EXPECT_EQ(route.bestMissStreak, 0);
            // totalHits can pass maxScore because the score is capped while hits keep counting.
            EXPECT_GE(route.totalHits, route.maxScore);
            EXPECT_EQ(route.score, route.maxScore);
            EXPECT_EQ(route.gaugeLevel, 10);
            EXPECT_EQ(route.layersPlaying, route.layersWanted(10));
            EXPECT_EQ(route.currentLayer, route.layersPlaying - 1);
            EXPECT_EQ(route.sessionHits, route.totalHits);
            EXPECT_EQ(route.spawnState, SpawnNormal);
        }
    }
}

// Three minutes without a press: nothing scores, and each route still starts from the start
// request.
TEST(RouteSoak, NobodyPlaying)
{
    for (int world = 0; world < 4; ++world) {
        RouteRig rig(world);
        Outcome outcome = play(rig, Player::Never, 3.0f, 2);
        ASSERT_FALSE(HasFatalFailure());
        for (const Route& route : outcome.routes) {
            SCOPED_TRACE("world " + std::to_string(world) + " route " + std::to_string(route.index));
            EXPECT_EQ(route.totalHits, 0);
            EXPECT_EQ(route.score, 0);
            EXPECT_EQ(route.gaugeLevel, 0);
            EXPECT_EQ(route.layersPlaying, 0);
            EXPECT_GE(route.bestMissStreak, 10); // creatures kept coming and landing
            EXPECT_TRUE(route.started);
        }
    }
}

// Random input only has to keep the invariants and give every route some activity, either a hit or
// a miss streak.
TEST(RouteSoak, RandomPressesKeepEveryRouteSane)
{
    for (int world = 0; world < 4; ++world) {
        RouteRig rig(world);
        Outcome outcome = play(rig, Player::Random, 4.0f, 3 + static_cast<unsigned>(world));
        ASSERT_FALSE(HasFatalFailure());
        for (const Route& route : outcome.routes)
            EXPECT_GT(route.bestMissStreak + route.totalHits, 0) << "world " << world;
    }
}

TEST(RouteSoak, ExploreRunReachesItsFinalPhase)
{
    for (int world = 0; world < 4; ++world) {
        RouteRig rig(world, 5);
        std::vector<Route> routes = rig.makeRoutes();
        for (int i = 0; i < 4; ++i) {
            routes[i].spawnState = SpawnFirstCreature;
            routes[i].exploreMode = 1;
            // Each route gets a different drone sound, 2..5, so one of them lies past the end of
            // its list.
            routes[i].droneSound = i + 2; // 5 is past the end of a five-sound list
            routes[i].feintLevel = 1;
            routes[i].fadeStrength = 6;
            routes[i].startRequest = true;
        }
        int track = worldTrack[world];
        // Runs just past the explore section: one measure's length times the number of explore
        // measures, plus one second.
        float seconds = trackMeasureLength[track] * trackExploreMeasures[track] + 1.0f;
        for (int frame = 0; frame < static_cast<int>(seconds / rig.dt); ++frame)
            for (Route& route : routes) {
                rig.frame(route, wantsKey(route, Player::Perfect));
                checkInvariants(route, rig);
                // Asserting inside the loop ends the test at the first frame that breaks an
                // invariant.
                ASSERT_FALSE(HasFatalFailure());
            }
        for (const Route& route : routes) {
            EXPECT_TRUE(route.finalPhase) << "world " << world;
            EXPECT_EQ(route.score, 100);
            EXPECT_EQ(route.spawnState, SpawnExplore);
            EXPECT_EQ(route.totalHits, 0); // explore catches change nothing here
        }
    }
}
