// The game's icon for desktops and the window: the four creatures of the
// routes in their corners on a rounded tile, as on the main menu. Each size
// is drawn at that size, with lines a whole pixel wide at the least and the
// creatures filling their corners on the small ones, so a 16-pixel icon is
// four sharp shapes rather than a blurred shrink of the large one.
#include "base/icon_sizes.h"
#include "tools/pictures/creature_look.h"
#include "tools/pictures/picture_folders.h"

#include <algorithm>
#include <cmath>

namespace {

// drawCreature keeps this many pixels free round its frame.
constexpr int creatureMargin = 3;

Canvas drawIcon(int size)
{
    const float s = static_cast<float>(size);
    Canvas icon(size, size);
    const float line = std::max(1.0f, s * 6 / 256);
    // The outline keeps a clear pixel round it at every size.
    const float edge = std::max(s / 32, line / 2 + 1);
    const float side = s - 2 * edge;
    const float radius = s * 0.1875f;
    icon.fill(roundRectShape(edge, edge, side, side, radius), rgb(253, 248, 238));
    icon.outline(roundRectShape(edge, edge, side, side, radius), line, rgb(58, 46, 84));
    // Route order around the board: CUBES top left, CITRUS top right, DODEC
    // bottom right, PYRAM bottom left.
    const int corners[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    const int pad = std::max(static_cast<int>(std::lround(s * 0.09f)), static_cast<int>(std::ceil(edge)));
    const int gap = std::max(1, static_cast<int>(std::lround(s * 0.04f)));
    const int cell = (size - 2 * pad - gap) / 2;
    for (int route = 0; route < 4; ++route) {
        Canvas frame(cell + 2 * creatureMargin, cell + 2 * creatureMargin);
        CreaturePose pose;
        pose.fill = size >= 64 ? 0.86f : 1.0f;
        drawCreature(frame, route, pose);
        icon.draw(frame, pad + corners[route][0] * (cell + gap) - creatureMargin,
                  pad + corners[route][1] * (cell + gap) - creatureMargin);
    }
    return icon;
}

} // namespace

void writeGameIcon(FolderOutput& out)
{
    for (int size : iconSizes) out.save(drawIcon(size), iconFileName(size));
}
