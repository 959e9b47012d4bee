#include "route_rig.h"

#include "board/anim_tables.h"
#include "board/route_tables.h"
#include "board/spawn_state.h"

#include <gtest/gtest.h>

namespace {

// A creature `relative` frames from its landing: negative in its third hop, else in its landing ending.
Particle& placeCreature(Route& route, int relative)
{
    route.emit(0, 0, 0);
    Particle& creature = route.particles.back();
    if (relative < 0) {
        creature.stage = 2;
        creature.frame = 19 + relative;
    } else {
        creature.stage = 3;
        creature.animation = landingEnding[route.index];
        creature.frameCount = frameCount(route.index, creature.animation, true);
        creature.frame = relative;
        creature.base = landingBase(*route.levelBoard, route.index);
    }
    return creature;
}

void press(Route& route)
{
    RouteRig::holdKey(route);
    route.updateGrab(1.0f / 60.0f);
}

} // namespace

TEST(RouteGrab, CodeAndResultByRelativeFrame)
{
    RouteRig rig(1);
    struct Case { int relative, code0, result0, code, result; };
    const Case cases[] = {
        {-5, 0, -1, 0, -1}, {-3, 0, -1, 0, -1}, {-2, 3, -1, 1, -1}, {0, 3, -1, 1, -1},
        {1, 5, 1, 4, 1},    {2, 5, 1, 4, 1},    {3, 4, 1, 5, 1},    {4, 4, 1, 5, 1},
        {5, 6, 1, 6, 1},    {6, 6, 1, 6, 1},    {7, 2, -2, 2, -2},  {8, 2, -2, 2, -2},
        {9, 1, -2, 3, -2},  {10, 1, -2, 3, -2},
    };
    for (const Case& c : cases) {
        for (int index : {0, 2}) {
            Route route = rig.makeRoute(index);
            placeCreature(route, c.relative);
            press(route);
            const Particle& creature = route.particles[0];
            int code = index == 0 ? c.code0 : c.code;
            SCOPED_TRACE("route " + std::to_string(index) + " frame " + std::to_string(c.relative));
            EXPECT_TRUE(creature.caught);
            EXPECT_EQ(creature.animation, code);
            EXPECT_EQ(creature.result, index == 0 ? c.result0 : c.result);
            EXPECT_EQ(creature.stage, 3);
            EXPECT_EQ(creature.frame, c.relative); // an early grab plays the ending's lead-in
            EXPECT_EQ(creature.frameCount, frameCount(index, code, true));
            EXPECT_EQ(creature.base, landingBase(rig.settings, index));
            EXPECT_EQ(creature.finished, creature.frameCount < c.relative);
            EXPECT_FALSE(route.missedGrab);
        }
    }
}

TEST(RouteGrab, NothingInReachClosesAndOpensTheHand)
{
    RouteRig rig(0);
    Route route = rig.makeRoute(1);
    placeCreature(route, -6); // one frame too early to reach
    route.emit(0, 0, 0);      // and one in its first hop
    EXPECT_EQ(route.grabSprite.getTextureRect(), sf::IntRect(0, 0, 1, 1));
    RouteRig::holdKey(route);
    rig.frame(route);
    EXPECT_TRUE(route.missedGrab);
    EXPECT_FALSE(route.particles[0].caught);
    EXPECT_EQ(route.grabState, GrabState::Closed);
    EXPECT_EQ(route.grabSprite.getTextureRect(), grabHandRect(1, 0, true));

    std::vector<int> states;
    for (int i = 0; i < 12; ++i) {
        rig.frame(route);
        states.push_back(static_cast<int>(route.grabState));
    }
    // Closed for 1/12 s, open for 1/12 s (five frames of 1/60 s each, the sixth moves on).
    EXPECT_EQ(states, (std::vector<int>{2, 2, 2, 2, 3, 3, 3, 3, 3, 0, 0, 0}));
    route.updateGrab(0.0f);
    EXPECT_EQ(route.grabSprite.getTextureRect(), sf::IntRect(0, 0, 0, 0));
}

TEST(RouteGrab, OnePressResolvesEveryCreatureInReach)
{
    RouteRig rig(0);
    Route route = rig.makeRoute(3);
    placeCreature(route, -4);
    placeCreature(route, 3);
    placeCreature(route, -10); // still hopping
    press(route);
    EXPECT_EQ(route.particles[0].result, -1);
    EXPECT_EQ(route.particles[1].result, 1);
    EXPECT_FALSE(route.particles[2].caught);
    EXPECT_FALSE(route.missedGrab);
}

TEST(RouteGrab, HeldKeyCatchesArrivalsAsMisses)
{
    RouteRig rig(1);
    Route route = rig.makeRoute(0);
    route.spawnState = SpawnStopped;
    placeCreature(route, -8);
    RouteRig::holdKey(route);
    rig.frame(route);
    EXPECT_TRUE(route.missedGrab);
    // Keep the key down until the creature comes within reach.
    for (int i = 0; i < 60 && !route.particles[0].caught; ++i) rig.frame(route, true);
    EXPECT_EQ(route.grabState, GrabState::Closed);
    const Particle& creature = route.particles[0];
    EXPECT_TRUE(creature.caught);
    EXPECT_EQ(creature.animation, 0);
    EXPECT_EQ(creature.result, 0);
    EXPECT_EQ(creature.frame, -5);
}

TEST(RouteGrab, CaughtCreatureIsScoredOnceFinished)
{
    RouteRig rig(1); // two points a level
    Route route = rig.makeRoute(1);
    route.spawnState = SpawnStopped;
    placeCreature(route, 2);
    press(route);
    int frames = 0;
    while (!route.particles.empty() && frames < 600) {
        rig.frame(route);
        ++frames;
    }
    EXPECT_TRUE(route.particles.empty());
    // Ending 4 plays frames 2 to 21 at 1/12 s, then one more update erases it.
    EXPECT_NEAR(frames, (frameCount(1, 4, true) - 2) * 5, 3);
    EXPECT_EQ(route.score, 1);
    EXPECT_EQ(route.totalHits, 1);
    EXPECT_EQ(route.sessionHits, 1);
    EXPECT_EQ(route.hitStreak, 1);
    EXPECT_EQ(route.measureHits, 1);
    EXPECT_TRUE(route.firstHit); // the music had not started
    rig.run(route, 0.2f);       // the gauge takes its next tick
    EXPECT_EQ(route.gaugeLevel, 1);
}

// Each creature is counted by its outcome once it has gone, in every mode; the
// mark of a grab stays up for its time and no longer.
TEST(RouteGrab, OutcomesAreTalliedAndTheMarkGoesAfterItsTime)
{
    RouteRig rig(1);
    struct Case {
        int relative;      // frames from the landing at the press; none: not pressed
        bool pressed;
        GrabJudgement mark;
        int inTime, early, late, missed;
    };
    const Case cases[] = {
        {-3, true, GrabJudgement::Early, 0, 1, 0, 0},
        {2, true, GrabJudgement::InTime, 1, 0, 0, 0},
        {8, true, GrabJudgement::Late, 0, 0, 1, 0},
        {0, false, GrabJudgement::None, 0, 0, 0, 1},
    };
    for (const Case& c : cases) {
        for (int explore : {0, 1}) {
            SCOPED_TRACE("frame " + std::to_string(c.relative) + (c.pressed ? " pressed" : " not pressed") +
                         (explore ? " in explore" : ""));
            Route route = rig.makeRoute(2);
            route.exploreMode = explore;
            route.gaugeLevel = 5;   // an explore miss on an empty gauge would end the run
            route.spawnState = SpawnStopped;
            placeCreature(route, c.relative);
            if (c.pressed) press(route);
            EXPECT_EQ(route.grabMark.judgement, c.mark);
            int frames = 0;
            for (; !route.particles.empty() && frames < 600; ++frames) rig.frame(route);
            EXPECT_TRUE(route.particles.empty());
            EXPECT_EQ(route.tally.inTime, c.inTime);
            EXPECT_EQ(route.tally.early, c.early);
            EXPECT_EQ(route.tally.late, c.late);
            EXPECT_EQ(route.tally.missed, c.missed);
            EXPECT_EQ(route.tally.emptyGrabs, 0);
            EXPECT_FALSE(route.grabMark.shown());
        }
    }

    Route route = rig.makeRoute(0);
    route.spawnState = SpawnStopped;
    press(route);   // nothing in reach
    EXPECT_EQ(route.grabMark.judgement, GrabJudgement::Empty);
    EXPECT_EQ(route.tally.emptyGrabs, 1);
    EXPECT_EQ(route.tally.creatures(), 0);
    int frames = 0;
    for (; route.grabMark.shown() && frames < 600; ++frames) rig.frame(route);
    EXPECT_NEAR(frames * rig.dt, grabMarkSeconds, 2 * rig.dt);
}
