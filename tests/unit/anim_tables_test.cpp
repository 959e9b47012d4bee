/*
 * Pins the animation tables to known values: frame counts per route and ending, the art rows each
 * frame reads its offset and rectangle from, the furniture rows, and the longest spacing. It also
 * checks how chooseAnimation uses std::rand. The choice tests reseed srand and replay the expected
 * draws, so both the result and the number and order of rand calls are checked. CapturedStream
 * collects the lines chooseAnimation prints to std::cout and std::cerr.
 */
#include "board/anim_tables.h"
#include "board/art_rows.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <set>

TEST(AnimTables, FrameCounts)
{
    // A hop (isSpecial false) has 19 frames whatever the route or index. An ending's count depends
    // on route and ending, and routes outside 0..3 give -1.
    struct Case { int route, special; bool isSpecial; int expected; };
    const Case cases[] = {
        {0, 0, false, 19}, {3, 6, false, 19}, {7, 3, false, 19}, // hops: always 19
        {0, 0, true, 11},  {1, 6, true, 24},  {2, 0, true, 14},  {3, 2, true, 21},
        {4, 0, true, -1},  {-1, 0, true, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(frameCount(c.route, c.special, c.isSpecial), c.expected)
            << c.route << "/" << c.special << "/" << c.isSpecial;
}

TEST(AnimTables, FrameRowsOfHopsAndEndings)
{
    // Telling rows of route 0, animation 0.
    EXPECT_EQ(frameOffset(0, 0, 0, false), sf::Vector2i(70, 72));
    EXPECT_EQ(frameRect(0, 0, 0, false), sf::IntRect(0, 119, 89, 84));
    EXPECT_EQ(frameOffset(0, 0, 1, false), sf::Vector2i(59, 37));
    EXPECT_EQ(frameRect(0, 0, 1, false), sf::IntRect(0, 0, 102, 119));
    EXPECT_EQ(frameOffset(0, 0, 18, false), sf::Vector2i(250, 116));
    EXPECT_EQ(frameRect(0, 0, 18, false), sf::IntRect(89, 119, 91, 94));

    // An ending reads from its first row: ending 0, stored frame 1 is row 476.
    const ArtRow& row = creatureRows0[476];
    EXPECT_EQ(frameOffset(0, 0, 1, true), sf::Vector2i(row.x, row.y));
    EXPECT_EQ(frameRect(0, 0, 1, true), sf::IntRect(row.left, row.top, row.width, row.height));
    // The last stored frame of each route's last ending is the last row of its table.
    for (int route = 0; route < 4; ++route) {
        // frameRowCount[route] - 1 is the last row of the route's table, and
        // specialStoredFrames[route][6] - 1 is the last stored frame of ending 6.
        const ArtRow& last = creatureRows[route][frameRowCount[route] - 1];
        EXPECT_EQ(frameRect(route, 6, specialStoredFrames[route][6] - 1, true),
                  sf::IntRect(last.left, last.top, last.width, last.height));
    }
    // Outside any table: no row.
    EXPECT_EQ(frameRect(4, 0, 0, false), sf::IntRect());
    EXPECT_EQ(frameRect(0, 0, 16, true), frameRect(0, 1, 0, true)); // rows run on into the next ending
}

TEST(AnimTables, FurnitureRows)
{
    EXPECT_EQ(grabHandRect(0, 0, false), sf::IntRect(115, 90, 115, 90));
    EXPECT_EQ(grabHandRect(0, 0, true), sf::IntRect(115, 180, 115, 90));
    EXPECT_EQ(grabHandOffset(0, 0, true), sf::Vector2i(0, 0));
    EXPECT_EQ(homeFrameRect(0, 0, 0), sf::IntRect(250, 804, 250, 201));
    EXPECT_EQ(gaugeOffset(0, 0, 1), sf::Vector2i(0, 7));
    EXPECT_EQ(gaugeRect(0, 0, 0), sf::IntRect(0, 674, 90, 111));
    EXPECT_EQ(gaugeRect(0, 0, 1), sf::IntRect(263, 674, 90, 102));
    EXPECT_EQ(gaugeRect(0, 0, 2), sf::IntRect(360, 565, 90, 104));
    // A world outside 0..3 gives no row.
    EXPECT_EQ(grabHandRect(0, 4, true), sf::IntRect());
    EXPECT_EQ(homeFrameRect(1, -1, 0), sf::IntRect());
}

TEST(AnimTables, LongestSpacing)
{
    struct Case { int a, b, c, route, expected; };
    const Case cases[] = {
        {0, 1, 2, 0, 3},    // 2, 3, 1
        {6, 7, 8, 0, 1},
        {15, 0, 0, 3, 4},   // route 3's longest rest
        {5, 11, 13, 2, 3},
        {0, 0, 0, 4, 0},    // no such route
    };
    // Route 4 is outside the table, so its spacing is 0.
    for (const Case& c : cases)
        EXPECT_EQ(longestSpacing(c.a, c.b, c.c, c.route), c.expected) << c.a << "," << c.b << "," << c.c;
}

// Replays the draws the choice should make and checks the result and the draw order.
TEST(AnimTables, ChooseTakesOneDrawPerChoiceAndRetriesRouteZeroOnce)
{
    // first and second are the two draws chooseAnimation may make, and after is the draw that
    // follows both.
    for (unsigned seed = 1; seed <= 200; ++seed) {
        std::srand(seed);
        int first = std::rand() % 5;
        int second = std::rand() % 5;
        int after = std::rand();

        std::srand(seed);
        CapturedStream out(std::cout);
        int chosen = chooseAnimation(8, 0, 3);
        int next = std::rand();
        // Group 8 of route 0 yields animation 20 or 22. Animation 20 with a previous wait of 3
        // triggers one more draw, from group 7, and prints a line to std::cout.
        if (choiceTable[0][8][first] == 20) {
            // Animation 20 after too short a rest: one more draw, from group 7.
            EXPECT_EQ(chosen, choiceTable[0][7][second]);
            EXPECT_TRUE(chosen == 18 || chosen == 19);
            EXPECT_EQ(out.text(), "previousWait too little ! Changing anim pw: 3 ret: 20\n");
            EXPECT_EQ(next, after);
        } else {
            EXPECT_EQ(chosen, 22);
            EXPECT_EQ(out.text(), "");
            std::srand(seed);
            std::rand();
            // Only one draw was used, so the next rand() gives the second value of the seeded
            // sequence.
            EXPECT_EQ(next, std::rand());
        }
    }
}

TEST(AnimTables, ChooseOutcomesOverManySeeds)
{
    // Over 100 seeds: route 0 with previous wait 5 and route 1 with wait 3 both keep animation 20,
    // so 20 and 22 both appear. Route 2, group 0, yields 0 or 2.
    std::set<int> route0Rested, route1Short, route2Group0;
    CapturedStream out(std::cout);
    for (unsigned seed = 1; seed <= 100; ++seed) {
        std::srand(seed);
        route0Rested.insert(chooseAnimation(8, 0, 5));
        route1Short.insert(chooseAnimation(8, 1, 3));
        route2Group0.insert(chooseAnimation(0, 2, 0));
    }
    EXPECT_EQ(route0Rested, (std::set<int>{20, 22}));
    EXPECT_EQ(route1Short, (std::set<int>{20, 22})); // only route 0 cares about the rest
    EXPECT_EQ(route2Group0, (std::set<int>{0, 2}));
    // No retry happened, so nothing was printed.
    EXPECT_EQ(out.text(), "");
}

TEST(AnimTables, GroupOutsideTableIsReportedAndClamped)
{
    struct Case { int group, clamped; };
    // Groups below 0 clamp to 0 and groups above 10 clamp to 10. Each prints one error line, and
    // the draw is still made from the clamped row.
    for (const Case c : {Case{-3, 0}, Case{11, 10}, Case{40, 10}}) {
        std::srand(7);
        int expected = choiceTable[3][c.clamped][std::rand() % 5];
        std::srand(7);
        CapturedStream err(std::cerr);
        EXPECT_EQ(chooseAnimation(c.group, 3, 9), expected);
        EXPECT_EQ(err.text(), "ERROR choose_anim\n");
    }
    // No route: 0, and no draw.
    std::srand(3);
    int untouched = std::rand();
    std::srand(3);
    // A route outside the table returns 0 without calling rand(), which the next value of the
    // sequence confirms.
    EXPECT_EQ(chooseAnimation(2, 5, 9), 0);
    EXPECT_EQ(std::rand(), untouched);
}
