// The game's icon for desktops and the window: the four creatures of the
// routes in their corners on a rounded tile, as on the main menu.
#include "tools/pictures/creature_look.h"
#include "tools/pictures/picture_folders.h"

namespace {

constexpr int iconSize = 256;

Canvas drawIcon()
{
    Canvas icon(iconSize, iconSize);
    const float edge = 8.0f;
    const float side = iconSize - 2 * edge;
    icon.fill(roundRectShape(edge, edge, side, side, 48.0f), rgb(253, 248, 238));
    icon.outline(roundRectShape(edge, edge, side, side, 48.0f), 6.0f, rgb(58, 46, 84));
    // Route order around the board: CUBES top left, CITRUS top right, DODEC
    // bottom right, PYRAM bottom left.
    const int corners[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    const int cell = 100;
    const int gap = (iconSize - 2 * cell) / 2;
    for (int route = 0; route < 4; ++route) {
        Canvas frame(cell, cell);
        CreaturePose pose;
        pose.fill = 0.86f;
        drawCreature(frame, route, pose);
        icon.draw(frame, gap / 2 + 8 + corners[route][0] * (cell + gap / 2) - 4,
                  gap / 2 + 8 + corners[route][1] * (cell + gap / 2) - 4);
    }
    return icon;
}

} // namespace

void writeGameIcon(FolderOutput& out)
{
    out.save(drawIcon(), "zentrel.png");
}
