/*
 * Builds a world's obstacles in reference pixels from the art and route tables. For each of the
 * four routes it adds sampled lane boxes ending in a landing pad, two grab dome frames, nine home
 * frames and three rows for each of eleven gauge segments. clearOfBoard rebuilds the whole list on
 * every call and checks a rectangle against each entry.
 */
#include "board/board_obstacles.h"

#include "board/art_rows.h"
#include "board/route_tables.h"

#include <algorithm>
#include <cmath>

namespace {

// A table row's rectangle placed at `base`: the row's x and y are offsets from the base.
ReferenceBox rowRect(const ArtRow& row, ReferencePoint base)
{
    return {base.x + row.x, base.y + row.y, float(row.width), float(row.height)};
}

// Where a creature's feet are when its base stands at `base`.
ReferencePoint feet(const ArtRow& row, ReferencePoint base)
{
    return {base.x + row.x + row.width / 2.0f, base.y + row.y + row.height};
}

void addLane(std::vector<BoardObstacle>& out, int r)
{
    const ArtRow& stand = creatureRows[r][0];
    const ReferencePoint step = creatureStep[r];
    const ReferencePoint end = creatureRouteEnd[r];
    ReferencePoint stops[5];
    // The lane starts at the canvas corner its route comes from: x is 0 for routes 0 and 3, and y
    // is 0 for routes 0 and 1.
    stops[0] = {r == 0 || r == 3 ? 0.0f : referenceCanvasWidth, r < 2 ? 0.0f : referenceCanvasHeight};
    // Hop stops at two, one and zero steps before the route end, the same places Particle's base
    // takes for its three hops.
    for (int hop = 0; hop < 3; ++hop)
        stops[hop + 1] = feet(stand, {end.x + (hop - 2) * step.x, end.y + (hop - 2) * step.y});
    stops[4] = feet(stand, creatureLanding[r]);
    // The lane itself and a creature standing anywhere on it.
    const float half = stand.width / 2.0f;
    for (int i = 0; i < 4; ++i) {
        const ReferencePoint a = stops[i], b = stops[i + 1];
        const float length = std::hypot(b.x - a.x, b.y - a.y);
        // Roughly one box every 16 pixels, at least one per stretch: a 100-pixel stretch gives 6
        // samples, so 7 boxes at t = 0, 1/6 .. 1.
        const int samples = std::max(1, int(length / 16.0f));
        for (int s = 0; s <= samples; ++s) {
            const float t = float(s) / samples;
            const float x = a.x + (b.x - a.x) * t, y = a.y + (b.y - a.y) * t;
            // Each box is the standing creature's width and reaches from its head to 24 pixels
            // below its feet.
            out.push_back({ObstacleKind::Lane, r, {x - half, y - stand.height, 2 * half, stand.height + 24.0f}});
        }
    }
    const ReferencePoint pad = stops[4];
    // A 160 x 80 box centred on the landing feet.
    out.push_back({ObstacleKind::Pad, r, {pad.x - 80.0f, pad.y - 40.0f, 160.0f, 80.0f}});
}

} // namespace

std::vector<BoardObstacle> boardObstacles(int world)
{
    // Worlds outside 0..3 use the nearest one.
    world = std::clamp(world, 0, 3);
    std::vector<BoardObstacle> out;
    for (int r = 0; r < 4; ++r) {
        addLane(out, r);
        out.push_back({ObstacleKind::Dome, r, rowRect(grabHandRows[world][r][0], grabHandBase[r])});
        out.push_back({ObstacleKind::Dome, r, rowRect(grabHandRows[world][r][1], grabHandBase[r])});
        const ReferencePoint home = homeBaseTable[world][r];
        for (int frame = 0; frame < 9; ++frame)
            out.push_back({ObstacleKind::Home, r, rowRect(homeRows[world][r][frame], home)});
        for (int segment = 0; segment < 11; ++segment) {
            // Segments step by gaugeDelta from gaugeBase; each segment's three state rows follow
            // one another in gaugeRows, starting at the route's first row.
            const ReferencePoint at = {gaugeBase[r].x + gaugeDelta[r].x * segment, gaugeBase[r].y + gaugeDelta[r].y * segment};
            for (int state = 0; state < 3; ++state)
                out.push_back({ObstacleKind::Gauge, r, rowRect(gaugeRows[gaugeFirstRow[r] + segment * 3 + state], at)});
        }
    }
    return out;
}

bool clearOfBoard(int world, const ReferenceBox& rect)
{
    // Touching edges do not count, since overlaps compares strictly.
    for (const BoardObstacle& obstacle : boardObstacles(world))
        if (obstacle.rect.overlaps(rect)) return false;
    return true;
}
