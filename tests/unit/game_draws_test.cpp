// The random draws of a level start: the route orders and the explore start levels.
#include "game/game.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <numeric>

TEST(GameDraws, RouteOrderIsAlwaysAPermutation)
{
    srand(7);
    for (int draw = 0; draw < 200; ++draw) {
        std::vector<int> order = shuffledRouteOrder();
        std::sort(order.begin(), order.end());
        ASSERT_EQ(order, (std::vector<int>{0, 1, 2, 3}));
    }
}

TEST(GameDraws, RouteOrderSwapsEachSlotWithAnEarlierOne)
{
    // k = 1, 2, 3: swap element k with element rand() % (k + 1), three draws in that order.
    srand(11);
    const int a = rand() % 2, b = rand() % 3, c = rand() % 4;
    std::vector<int> expected = {0, 1, 2, 3};
    std::swap(expected[1], expected[a]);
    std::swap(expected[2], expected[b]);
    std::swap(expected[3], expected[c]);
    srand(11);
    EXPECT_EQ(shuffledRouteOrder(), expected);
}

TEST(GameDraws, ExploreLayersAreOneToFive)
{
    srand(3);
    for (int draw = 0; draw < 100; ++draw)
        for (int layer : randomExploreLayers())
            ASSERT_TRUE(layer >= 1 && layer <= 5) << layer;
}

TEST(GameDraws, ExploreStartLevelsByWorld)
{
    struct Case {
        int world, floor, sum;
    };
    // world 0 (track 3): all 1; world 1 (track 0): 2 each + 4; world 2 (track 2): 1 each + 3; world 3 (track 1): 1 each + 5
    const Case cases[] = {{0, 1, 4}, {1, 2, 12}, {2, 1, 7}, {3, 1, 9}};
    srand(5);
    for (const Case& c : cases) {
        for (int draw = 0; draw < 50; ++draw) {
            const std::vector<int> levels = exploreStartLevels(c.world);
            ASSERT_EQ(levels.size(), 4u);
            EXPECT_EQ(std::accumulate(levels.begin(), levels.end(), 0), c.sum) << "world " << c.world;
            EXPECT_GE(*std::min_element(levels.begin(), levels.end()), c.floor) << "world " << c.world;
        }
    }
    // World 0 draws nothing.
    srand(9);
    exploreStartLevels(0);
    const int next = rand();
    srand(9);
    EXPECT_EQ(rand(), next);
}
