// The explore ramp: every ten seconds of final stage one more step, slot by
// slot in the level's ramp order, with the kind of trick set by the track.
#include "sim/game_rig.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

float speed(int k)
{
    return static_cast<float>(1.0 + 0.3 * std::sqrt(static_cast<double>(k)));
}

struct Ramp {
    std::array<int, 4> feint{};
    std::array<int, 4> fade{};
    std::array<float, 4> speed{1.0f, 1.0f, 1.0f, 1.0f};
};

Ramp rampAt(GameRig& rig, float finalTime, const std::vector<int>& order)
{
    rig.game.routeOrder = order;
    rig.game.finalTime = finalTime;
    rig.game.rampExploreDifficulty();
    Ramp ramp;
    for (int r = 0; r < 4; ++r) {
        ramp.feint[r] = rig.game.routes[r].feintLevel;
        ramp.fade[r] = rig.game.routes[r].fadeStrength;
        ramp.speed[r] = rig.game.routes[r].speedFactor;
    }
    return ramp;
}

} // namespace

TEST(GameExploreRamp, TrackZeroFadesCappedAtEight)
{
    GameRig rig(1, true);  // world 1 plays track 0
    const Ramp early = rampAt(rig, 19.9f, {2, 0, 3, 1});
    EXPECT_EQ(early.fade, (std::array<int, 4>{0, 0, 1, 0}));  // only slot 0 (route 2), k = 1
    const Ramp late = rampAt(rig, 125.0f, {2, 0, 3, 1});  // n = 12
    EXPECT_EQ(late.fade, (std::array<int, 4>{8, 8, 8, 8}));
    const Ramp mid = rampAt(rig, 95.0f, {2, 0, 3, 1});  // n = 9: slots get 8, 8, 7, 6
    EXPECT_EQ(mid.fade, (std::array<int, 4>{8, 6, 8, 7}));
    EXPECT_EQ(late.feint, (std::array<int, 4>{}));
}

TEST(GameExploreRamp, TrackOneFeintsCappedAtSixAndLogged)
{
    GameRig rig(3, true);
    const Ramp ramp = rampAt(rig, 82.0f, {3, 1, 0, 2});  // n = 8: slots k = 8, 7, 6, 5
    EXPECT_EQ(ramp.feint, (std::array<int, 4>{6, 6, 5, 6}));
    EXPECT_NE(rig.logText().find("here ! diff 1 8\nhere ! diff 1 7\nhere ! diff 1 6\nhere ! diff 1 5\n"),
              std::string::npos);
}

TEST(GameExploreRamp, TrackTwoSpeedsUpWithoutCap)
{
    GameRig rig(2, true);
    const Ramp ramp = rampAt(rig, 25.0f, {1, 3, 0, 2});  // slots 0 and 1 only
    EXPECT_FLOAT_EQ(ramp.speed[1], speed(2));
    EXPECT_FLOAT_EQ(ramp.speed[3], speed(1));
    EXPECT_FLOAT_EQ(ramp.speed[0], 1.0f);
    EXPECT_FLOAT_EQ(ramp.speed[2], 1.0f);
    EXPECT_EQ(rig.logText().find("here ! diff 2 0"), std::string::npos);

    const Ramp later = rampAt(rig, 500.0f, {1, 3, 0, 2});
    EXPECT_FLOAT_EQ(later.speed[1], speed(50));
}

TEST(GameExploreRamp, TrackThreeLayersFeintsSpeedAndFadesOnTheirOwnOrders)
{
    GameRig rig(0, true);
    // order = (1, 2, 3, 0); order∘order = (2, 3, 0, 1); order∘order∘order = (3, 0, 1, 2)
    const std::vector<int> order = {1, 2, 3, 0};
    const Ramp at45 = rampAt(rig, 45.0f, order);  // n = 4: feint k = 4..1; speed k = 1 on slot 0 only
    EXPECT_EQ(at45.feint, (std::array<int, 4>{2, 1, 4, 3}));
    EXPECT_FLOAT_EQ(at45.speed[3], speed(1));
    EXPECT_FLOAT_EQ(at45.speed[0], 1.0f);
    EXPECT_EQ(at45.fade, (std::array<int, 4>{}));

    GameRig fresh(0, true);
    const Ramp at115 = rampAt(fresh, 115.0f, order);  // n = 11: feints capped, speed k = 8..5, fade k = 2, 1
    EXPECT_EQ(at115.feint, (std::array<int, 4>{6, 6, 6, 6}));
    EXPECT_FLOAT_EQ(at115.speed[3], speed(8));
    EXPECT_FLOAT_EQ(at115.speed[0], speed(7));
    EXPECT_FLOAT_EQ(at115.speed[1], speed(6));
    EXPECT_FLOAT_EQ(at115.speed[2], speed(5));
    EXPECT_EQ(at115.fade, (std::array<int, 4>{0, 2, 1, 0}));
}

// The ramp runs every frame of the final stage; its log lines must come once per
// change of a slot's value, or a long run fills the log without end.
TEST(GameExploreRamp, LongRunsLogEachSlotChangeOnce)
{
    struct Case {
        int world;
        int track;
        int cap;  // highest step whose value still changes
    };
    const Case cases[] = {{3, 1, 6}, {2, 2, std::numeric_limits<int>::max()}};  // speed has no cap
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "world " << c.world);
        GameRig rig(c.world, true, 7);
        const RunReport report = rig.run(inTimePlayer(), 300.0f);
        ASSERT_FALSE(report.ended);
        const int n = static_cast<int>(rig.game.finalTime / 10.0f);
        ASSERT_GT(n, 12);  // every slot went past the feint cap

        const std::string prefix = "\nhere ! diff " + std::to_string(c.track) + " ";
        int expectedTotal = 0;
        for (int k = 1; k <= n; ++k) {
            int slots = 0;
            for (int i = 0; i < 4; ++i)
                if (n - i >= k && k <= c.cap)
                    ++slots;
            expectedTotal += slots;
            EXPECT_EQ(countOf(report.log, prefix + std::to_string(k) + "\n"), slots) << "step " << k;
        }
        EXPECT_EQ(countOf(report.log, "here ! diff"), expectedTotal);
    }
}
