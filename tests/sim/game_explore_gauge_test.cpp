// The gauge of an explore run: the routes start at levels of their own, and the
// board shows each of those levels in full from the start.
#include "sim/game_rig.h"

#include "board/anim_tables.h"

#include <gtest/gtest.h>

TEST(GameExploreGauge, StartLevelsShowEverySegmentFull)
{
    for (int world = 0; world < 4; ++world) {
        SCOPED_TRACE(::testing::Message() << "world " << world);
        GameRig rig(world, true, 30 + world);
        // A little more than one gauge step (1/6 s); no creature lands this early.
        for (int f = 0; f < 12; ++f)
            rig.frame(Keys{});
        for (const Route& route : rig.game.routes) {
            SCOPED_TRACE(::testing::Message() << "route " << route.index << " level " << route.gaugeLevel);
            ASSERT_GE(route.gaugeLevel, 1);
            // Route 3's sheet keeps the full state in its first row.
            const int full = route.index == 3 ? 0 : 2;
            for (int i = 0; i < route.gaugeLevel; ++i)
                EXPECT_EQ(route.gaugeSprites[i].getTextureRect(), gaugeRect(route.index, i, full)) << "segment " << i;
        }
    }
}
