// The timing window as a player meets it: a creature sent by the route itself,
// a press at every frame from six before its landing to twelve after (and past
// the end of its landing), on every route of every world, judged by the route's
// own frame step. The chart this gives is the one in the README.
#include "route_rig.h"

#include "board/anim_tables.h"
#include "board/route_tables.h"
#include "board/spawn_state.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

enum class Judged { NothingInReach, Early, InTime, Late };

const char* name(Judged judged)
{
    switch (judged) {
    case Judged::NothingInReach: return "nothing in reach";
    case Judged::Early: return "early";
    case Judged::InTime: return "in time";
    case Judged::Late: return "late";
    }
    return "?";
}

// Sends one creature and presses the route's key in the first frame step that
// finds it `offset` frames from its landing, or once it has gone; what the
// grab makes of it. `route` is left as the press left it.
Judged pressAt(const RouteRig& rig, Route& route, int offset)
{
    route.spawnState = SpawnTutorial;
    route.tutorialRequest = true;
    bool sent = false;
    for (int step = 0; step < 60 * 30; ++step) {
        if (!route.particles.empty()) {
            sent = true;
            int frames = 0;
            if (framesFromLanding(route.particles.front(), frames) && frames == offset) break;
        } else if (sent) {
            break;   // it landed and went before that frame came
        }
        rig.frame(route);
    }
    rig.frame(route, true);
    if (route.particles.empty() || !route.particles.front().caught) return Judged::NothingInReach;
    const int result = route.particles.front().result;
    return result == 1 ? Judged::InTime : result == -1 ? Judged::Early : Judged::Late;
}

// The rule: in reach from five frames before the landing; caught in time one
// to six frames after it; after that, late, for as long as the creature is
// there (its landing ending, whose length is the route's).
Judged rule(int routeIndex, int offset)
{
    const int landingFrames = frameCount(routeIndex, landingEnding[routeIndex], true);
    if (offset < -5 || offset >= landingFrames) return Judged::NothingInReach;
    if (offset <= 0) return Judged::Early;
    if (offset <= 6) return Judged::InTime;
    return Judged::Late;
}

// The mark the player sees for each judgement.
GrabJudgement markOf(Judged judged)
{
    switch (judged) {
    case Judged::NothingInReach: return GrabJudgement::Empty;
    case Judged::Early: return GrabJudgement::Early;
    case Judged::InTime: return GrabJudgement::InTime;
    case Judged::Late: return GrabJudgement::Late;
    }
    return GrabJudgement::None;
}

} // namespace

// The chart, the mark at the pad and the grab's bar in the results chart all
// say what the rule says.
TEST(RouteTimingChart, EveryFrameAroundTheLandingIsJudgedByTheRuleOnEveryRouteAndWorld)
{
    for (int world = 0; world < 4; ++world) {
        RouteRig rig(world);
        for (int routeIndex = 0; routeIndex < 4; ++routeIndex) {
            // To twelve frames after the landing, and past the end of a longer landing.
            const int landingFrames = frameCount(routeIndex, landingEnding[routeIndex], true);
            for (int offset = -6; offset <= std::max(12, landingFrames + 1); ++offset) {
                SCOPED_TRACE("world " + std::to_string(world) + " route " + std::to_string(routeIndex) + " offset " +
                             std::to_string(offset));
                Route route = rig.makeRoute(routeIndex);
                const Judged judged = pressAt(rig, route, offset);
                const Judged expected = rule(routeIndex, offset);
                EXPECT_STREQ(name(judged), name(expected));
                EXPECT_EQ(route.grabMark.judgement, markOf(expected));
                EXPECT_TRUE(route.grabMark.shown());
                GrabTally charted;
                if (expected == Judged::NothingInReach)
                    charted.emptyGrabs = 1;
                else
                    charted.grabFrames[static_cast<std::size_t>(chartBar(offset))] = 1;
                EXPECT_EQ(route.tally.grabFrames, charted.grabFrames);
                EXPECT_EQ(route.tally.emptyGrabs, charted.emptyGrabs);
            }
        }
    }
}
