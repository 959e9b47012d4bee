// The tutorial overlays (graphs/Tuto).
#include "board/tutorial_layout.h"
#include "tools/pictures/creature_look.h"
#include "tools/pictures/palette.h"
#include "tools/pictures/picture_folders.h"
#include "tools/pictures/text_writer.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

// An alpha of 215 out of 255 leaves the box slightly see-through over whatever lies behind it.
const Rgba boxColour = rgb(24, 20, 40, 215);
const Rgba words = rgb(250, 246, 236);

// A tutorial picture: its box at the layout's size with a margin of clear
// pixels all round, and the words wrapped and shrunk until they fit the box.
Canvas tutorialPicture(const TextWriter& text, const ReferenceBox& box, const std::string& message, int size,
                       const Rgba& edge)
{
    // The canvas covers the box grown by the margin, rounded up to whole pixels, and left and top
    // place the box at its offset from the grown box's corner.
    const ReferenceBox whole = box.grown(tutorialPictureMargin);
    Canvas c(int(std::ceil(whole.width)), int(std::ceil(whole.height)));
    const float left = box.left - whole.left, top = box.top - whole.top;
    const float padX = 40, padY = 18;
    std::vector<std::string> lines;
    // Shrinks the text by 2 pixels at a time until the wrapped lines fit. For example, with 200
    // pixels of height inside the padding and four lines, size 46 needs 230 and size 44 needs 220,
    // so the loop stops at 40, which needs exactly 200. At size 20 or below it stops even if the
    // lines still overflow.
    for (;; size -= 2) {
        lines = text.wrap(message, size, box.width - 2 * padX);
        if (lines.size() * size * 1.25f <= box.height - 2 * padY || size <= 20) break;
    }
    // The corner radius is 36, or a third of the height for a box shorter than 108.
    Shape shape = roundRectShape(left, top, box.width, box.height, std::min(36.f, box.height / 3));
    // The translucent black copy from transformed is filled before the box, so the box paints over
    // it wherever they overlap.
    c.fill(transformed(shape, 0, 0, 0, 1, 1, 0, 6), rgb(0, 0, 0, 90));
    c.fill(shape, boxColour);
    // The outline is drawn after the fill so the edge colour stays on top of the box.
    c.outline(shape, 6, edge);
    const float lineHeight = size * 1.25f;
    // Centres the block of lines vertically, then adds 0.95 of the size to move from a line's top
    // to its baseline. For example, three lines at 46 in a 200-pixel box take 172.5, leaving 13.75
    // above them.
    const float firstBaseline = top + (box.height - lines.size() * lineHeight) / 2 + size * 0.95f;
    for (size_t i = 0; i < lines.size(); ++i)
        text.writeCentred(c, lines[i], left + box.width / 2, firstBaseline + i * lineHeight, size, words);
    return c;
}

// What each picture says. The keys are not named here: the game shows the
// bound key of each route on a keycap beside its lane.
Canvas tutorialStep(const TextWriter& text, int step)
{
    // Any step above 3 falls to the default, the closing message in its own box, which starts at
    // the larger size 60.
    switch (step) {
    case 0:
        return tutorialPicture(text, tutorialStepBox,
                               "Creatures hop in from the four corners. Catch each one as it lands, with the key "
                               "shown by its corner. Press any key to send the first one.",
                               46, rgb(255, 214, 96));
    case 1:
        return tutorialPicture(text, tutorialStepBox,
                               "Here comes PYRAM from the bottom left. Press its key, shown beside its lane, "
                               "just as it lands.",
                               46, routeColour(3));
    case 2:
        return tutorialPicture(text, tutorialStepBox,
                               "Caught! Now CUBES, from the top left: press its key just as it lands.", 46,
                               routeColour(0));
    case 3:
        return tutorialPicture(text, tutorialStepBox,
                               "CITRUS comes from the top right and DODEC from the bottom right: catch both, "
                               "each with its own key.",
                               46, routeColour(1));
    default:
        return tutorialPicture(text, tutorialBoxOf(tutorialWellDone), "Well done! Press any key to start the music.", 60,
                               rgb(120, 230, 150));
    }
}

// The rules the catches have not shown, read one by one before the music
// starts: the making-of tells them at length.
Canvas tutorialRule(const TextWriter& text, int rule)
{
    // Rules 0 and 1 have their own text, and every higher index gives the last rule.
    switch (rule) {
    case 0:
        return tutorialPicture(text, tutorialStepBox,
                               "Watch its face: grabbed too early, a creature flinches; too late, it splats. "
                               "Only a catch in time counts. Press any key.",
                               46, rgb(240, 200, 80));
    case 1:
        return tutorialPicture(text, tutorialStepBox,
                               "Each catch in time fills its corner's gauge. When all four pass the ring at level "
                               "8 together, the final stage begins. Press any key.",
                               46, rgb(255, 214, 96));
    default:
        return tutorialPicture(text, tutorialStepBox,
                               "Every miss makes the music stumble, and a run of misses lowers the corner's "
                               "score. Press any key.",
                               46, rgb(240, 110, 90));
    }
}

// The flashed hints, shown while a creature waits to be sent again.
Canvas hint(const TextWriter& text, int picture, const std::string& message, const Rgba& edge)
{
    // Each hint uses the box the layout gives for its picture number and starts at size 60.
    return tutorialPicture(text, tutorialBoxOf(picture), message, 60, edge);
}

Canvas finalBanner(const TextWriter& text)
{
    // The fixed 1100 by 240 canvas has the ribbon inset 20 pixels, and the words are centred on x
    // 550, its middle.
    Canvas c(1100, 240);
    Shape ribbon = roundRectShape(20, 20, 1060, 190, 60);
    c.fill(ribbon, rgb(200, 40, 70, 235));
    c.outline(ribbon, 8, rgb(255, 214, 96));
    text.writeCentred(c, "FINAL STAGE!", 550, 160, 120, rgb(255, 246, 220));
    return c;
}

} // namespace

void writeTutorial(FolderOutput& out, const TextWriter& text)
{
    // The steps are saved as tut0 up to tutorialWellDone inclusive, so the file number is the step
    // number.
    for (int step = 0; step <= tutorialWellDone; ++step)
        out.save(tutorialStep(text, step), "tut" + std::to_string(step) + ".png");
    // Each hint's file is numbered by its layout picture number, the same number that picks its
    // box.
    out.save(hint(text, tutorialTooEarly, "Too early!", rgb(240, 200, 80)), "tut" + std::to_string(tutorialTooEarly) + ".png");
    out.save(hint(text, tutorialTooLate, "Too late!", rgb(240, 110, 90)), "tut" + std::to_string(tutorialTooLate) + ".png");
    out.save(finalBanner(text), "tut" + std::to_string(tutorialPictureCount) + ".png");   // after the board's pictures
    // The rules are numbered from 0 under their own rule prefix, so they never share a name with
    // the tut files.
    for (int rule = 0; rule < tutorialRuleCount; ++rule)
        out.save(tutorialRule(text, rule), "rule" + std::to_string(rule) + ".png");
}
