#pragma once
// Creature animation tables: which hop a creature plays next, how long a route
// rests after it, how many frames each animation has, and where each frame sits
// on its sprite sheet. The per-frame rows live with the art in art_rows.h.
#include <array>
#include <cstddef>
#include <SFML/Graphics/Rect.hpp>
#include <SFML/System/Vector2.hpp>

constexpr int framesPerHop = 19;    // every normal animation
constexpr int specialCount = 7;     // endings per route
constexpr int specialLeadIn = 5;    // stored frames in front of an ending's playing frames

// route -> number of normal (hop) animations; textures: normal first, then the 7 endings
constexpr std::array<int, 4> normalCount = {25, 26, 26, 24};

// route x ending -> stored frame count (lead-in included)
constexpr std::array<std::array<int, 7>, 4> specialStoredFrames = {{
    {16, 22, 29, 24, 20, 23, 26},
    {20, 22, 25, 24, 26, 22, 29},
    {19, 26, 26, 25, 24, 25, 25},
    {16, 25, 26, 25, 22, 23, 25},
}};

// A route's frame table holds the hops' rows (framesPerHop each), then the
// endings' rows one after the other: where each ending starts and how many rows
// the table has follow from the counts above.
using EndingFirstRows = std::array<std::array<int, 7>, 4>;
constexpr EndingFirstRows endingFirstRows()
{
    EndingFirstRows first{};
    for (std::size_t r = 0; r < first.size(); ++r) {
        int row = normalCount[r] * framesPerHop;
        for (std::size_t s = 0; s < first[r].size(); ++s) {
            first[r][s] = row;
            row += specialStoredFrames[r][s];
        }
    }
    return first;
}
constexpr std::array<int, 4> frameRowCounts()
{
    std::array<int, 4> count{};
    for (std::size_t r = 0; r < count.size(); ++r) count[r] = endingFirstRows()[r][6] + specialStoredFrames[r][6];
    return count;
}
// route x ending -> first row of the ending in the route's frame table
constexpr EndingFirstRows specialFirstRow = endingFirstRows();
// route -> rows of its frame table
constexpr std::array<int, 4> frameRowCount = frameRowCounts();

// route -> beats of rest each normal animation asks for (the last animation of
// routes 0..2 has none and is never chosen)
constexpr std::array<int, 24> spacing0 = {2, 3, 1, 3, 2, 2, 1, 1, 1, 2, 1, 1, 1, 1, 2, 2, 1, 1, 2, 1, 1, 2, 2, 1};
constexpr std::array<int, 25> spacing1 = {1, 1, 1, 1, 1, 2, 2, 1, 1, 2, 1, 2, 1, 1, 1, 1, 1, 2, 1, 1, 2, 2, 2, 1, 2};
constexpr std::array<int, 25> spacing2 = {1, 1, 1, 1, 2, 3, 2, 2, 1, 1, 2, 3, 1, 3, 2, 3, 1, 2, 1, 2, 1, 1, 2, 3, 2};
constexpr std::array<int, 24> spacing3 = {1, 2, 1, 1, 2, 2, 1, 1, 1, 3, 2, 1, 1, 1, 2, 4, 1, 2, 2, 2, 3, 3, 2, 3};

// The hops of the world lists' creature (route, animation): the last hop of
// routes 0 and 2, which play never chooses, hop on the spot.
struct MenuHop {
    int route, animation;
};
constexpr std::array<MenuHop, 2> menuHops = {{{0, 24}, {2, 25}}};

// route x group (0..10) -> five equally likely candidate animations
using ChoiceRow = std::array<int, 5>;
constexpr std::array<std::array<ChoiceRow, 11>, 4> choiceTable = {{
    {{{7, 8, 8, 8, 8}, {1, 6, 1, 6, 1}, {4, 12, 14, 4, 12}, {0, 5, 13, 16, 0}, {2, 9, 17, 2, 2},
      {3, 10, 3, 3, 3}, {11, 15, 11, 11, 11}, {18, 19, 18, 18, 18}, {20, 22, 20, 22, 20},
      {21, 23, 21, 23, 21}, {21, 23, 20, 22, 21}}},
    {{{7, 1, 1, 1, 1}, {0, 8, 0, 8, 0}, {4, 12, 14, 4, 12}, {0, 5, 13, 16, 0}, {2, 9, 17, 2, 2},
      {3, 10, 3, 3, 3}, {11, 15, 11, 11, 11}, {18, 19, 18, 18, 18}, {20, 22, 20, 22, 20},
      {21, 23, 21, 23, 21}, {24, 23, 20, 22, 21}}},
    {{{0, 0, 2, 0, 2}, {2, 2, 0, 10, 10}, {4, 12, 14, 4, 12}, {0, 5, 13, 16, 0}, {2, 9, 17, 2, 2},
      {3, 10, 3, 3, 3}, {11, 15, 11, 11, 11}, {18, 19, 18, 18, 18}, {20, 22, 20, 22, 20},
      {21, 23, 21, 23, 21}, {24, 23, 20, 22, 21}}},
    {{{7, 8, 8, 8, 8}, {1, 6, 1, 6, 1}, {4, 12, 14, 4, 12}, {0, 5, 13, 16, 0}, {2, 9, 17, 2, 2},
      {3, 10, 3, 3, 3}, {11, 15, 11, 11, 11}, {18, 19, 18, 18, 18}, {20, 22, 20, 22, 20},
      {21, 23, 21, 23, 21}, {21, 23, 20, 22, 21}}},
}};

// --- look-ups over the tables (anim_tables.cpp) ---
int chooseAnimation(int group, int route, int previousWait);
int longestSpacing(int a, int b, int c, int route);
int frameCount(int route, int special, bool isSpecial);
// `frame` already includes the 5 lead-in frames for an ending. A route outside
// 0..3 (or a world outside 0..3 for the furniture) gives an empty row.
sf::Vector2i frameOffset(int route, int animation, int frame, bool isSpecial);
sf::IntRect frameRect(int route, int animation, int frame, bool isSpecial);
sf::Vector2i grabHandOffset(int route, int world, bool closed);
sf::IntRect grabHandRect(int route, int world, bool closed);
sf::Vector2i homeFrameOffset(int route, int world, int frame);
sf::IntRect homeFrameRect(int route, int world, int frame);
sf::Vector2i gaugeOffset(int route, int segment, int state);
sf::IntRect gaugeRect(int route, int segment, int state);
sf::Vector2i interfaceFrameOffset(int frame);
sf::IntRect interfaceFrameRect(int frame);
