/*
 * Answers questions about creature animations from constant tables: which animation plays next,
 * how long a route rests, how many frames an ending plays and where each frame sits on its sheet.
 * creatureRow and gaugeRow turn route, animation, segment and frame into a flat row index;
 * offsetOf and rectOf turn a found row, or null, into SFML values, empty for anything out of
 * range.
 */
#include "board/anim_tables.h"
#include "board/art_rows.h"
#include "base/random_source.h"

#include <algorithm>
#include <cstdlib>
#include <iostream>

namespace {

bool validRoute(int route) { return route >= 0 && route < 4; }
bool validWorld(int world) { return world >= 0 && world < 4; }

int spacingOf(int route, int animation)
{
    // Animations past the end of a route's spacing table, such as the last hop of routes 0 to 2,
    // count as no rest.
    auto pick = [animation](const auto& table) {
        return animation >= 0 && animation < static_cast<int>(table.size()) ? table[animation] : 0;
    };
    switch (route) {
    case 0: return pick(spacing0);
    case 1: return pick(spacing1);
    case 2: return pick(spacing2);
    case 3: return pick(spacing3);
    default: return 0;
    }
}

const ArtRow* creatureRow(int route, int animation, int frame, bool isSpecial)
{
    if (!validRoute(route)) return nullptr;
    int row;
    if (isSpecial) {
        if (animation < 0 || animation >= specialCount) return nullptr;
        // Ending rows follow all the hops and frame already counts the lead-in, e.g. route 0
        // ending 1 frame 0 is row 25*19 + 16 = 491.
        row = specialFirstRow[route][animation] + frame;
    } else {
        // Hop rows are 19 per animation: animation 2, frame 3 is row 41.
        row = animation * framesPerHop + frame;
    }
    // Only the flat row is bounds-checked, against the route's row count.
    if (row < 0 || row >= frameRowCount[route]) return nullptr;
    return &creatureRows[route][row];
}

const ArtRow* gaugeRow(int route, int segment, int state)
{
    if (!validRoute(route)) return nullptr;
    // E.g. route 1, segment 2, state 1 is row 40 + 2*3 + 1 = 47.
    int row = gaugeFirstRow[route] + segment * gaugeStateCount + state;
    if (row < 0 || row >= gaugeRowCount) return nullptr;
    return &gaugeRows[row];
}

sf::Vector2i offsetOf(const ArtRow* row) { return row ? sf::Vector2i(row->x, row->y) : sf::Vector2i(); }
sf::IntRect rectOf(const ArtRow* row)
{
    return row ? sf::IntRect(row->left, row->top, row->width, row->height) : sf::IntRect();
}

} // namespace

int chooseAnimation(int group, int route, int previousWait)
{
    for (;;) {
        if (group < 0 || group > 10) {
            std::cerr << "ERROR choose_anim" << std::endl;
            // Reported, then kept inside the table rather than read past it.
            group = std::clamp(group, 0, 10);
        }
        if (!validRoute(route)) return 0;
        int candidate = choiceTable[route][group][randomBelow(5)];
        // Route 0's animation 20 needs a long enough rest before it: draw again one group lower.
        if (route == 0 && candidate == 20 && previousWait <= 4) {
            std::cout << "previousWait too little ! Changing anim pw: " << previousWait << " ret: " << 20
                      << std::endl;
            --group;
            continue;
        }
        return candidate;
    }
}

int longestSpacing(int a, int b, int c, int route)
{
    if (!validRoute(route)) return 0;
    // The rest after three animations is the largest of their spacings; invalid animations count
    // 0.
    return std::max({spacingOf(route, a), spacingOf(route, b), spacingOf(route, c)});
}

int frameCount(int route, int special, bool isSpecial)
{
    if (!isSpecial) return framesPerHop;
    if (!validRoute(route) || special < 0 || special >= specialCount) return -1;
    // Playing frames exclude the lead-in: route 0 ending 0 stores 16 frames and plays 11; -1 marks
    // a bad route or ending.
    return specialStoredFrames[route][special] - specialLeadIn;
}

sf::Vector2i frameOffset(int route, int animation, int frame, bool isSpecial)
{
    return offsetOf(creatureRow(route, animation, frame, isSpecial));
}

sf::IntRect frameRect(int route, int animation, int frame, bool isSpecial)
{
    return rectOf(creatureRow(route, animation, frame, isSpecial));
}

sf::Vector2i grabHandOffset(int route, int world, bool closed)
{
    return validRoute(route) && validWorld(world) ? offsetOf(&grabHandRows[world][route][closed ? 1 : 0])
                                                  : sf::Vector2i();
}

sf::IntRect grabHandRect(int route, int world, bool closed)
{
    return validRoute(route) && validWorld(world) ? rectOf(&grabHandRows[world][route][closed ? 1 : 0])
                                                  : sf::IntRect();
}

sf::Vector2i homeFrameOffset(int route, int world, int frame)
{
    return validRoute(route) && validWorld(world) && frame >= 0 && frame < 10
               ? offsetOf(&homeRows[world][route][frame])
               : sf::Vector2i();
}

sf::IntRect homeFrameRect(int route, int world, int frame)
{
    return validRoute(route) && validWorld(world) && frame >= 0 && frame < 10
               ? rectOf(&homeRows[world][route][frame])
               : sf::IntRect();
}

sf::Vector2i gaugeOffset(int route, int segment, int state) { return offsetOf(gaugeRow(route, segment, state)); }
sf::IntRect gaugeRect(int route, int segment, int state) { return rectOf(gaugeRow(route, segment, state)); }

sf::Vector2i interfaceFrameOffset(int frame)
{
    return frame >= 0 && frame < 10 ? offsetOf(&interfaceRows[frame]) : sf::Vector2i();
}

sf::IntRect interfaceFrameRect(int frame)
{
    return frame >= 0 && frame < 10 ? rectOf(&interfaceRows[frame]) : sf::IntRect();
}
