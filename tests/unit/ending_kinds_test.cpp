// The generator draws each creature ending by its kind; the game plays the
// endings by the grab and landing tables. Both must tell the same story.
#include "board/anim_tables.h"
#include "board/ending_kinds.h"
#include "board/route_tables.h"

#include <gtest/gtest.h>

#include <vector>

TEST(EndingKinds, AnUncaughtCreaturePlaysTheOnlyLandedPicture)
{
    for (int route = 0; route < 4; ++route) {
        std::vector<int> landed;
        for (int ending = 0; ending < specialCount; ++ending)
            if (endingKind(route, ending) == EndingKind::Landed) landed.push_back(ending);
        EXPECT_EQ(landed, std::vector<int>{landingEnding[size_t(route)]}) << "route " << route;
    }
}
