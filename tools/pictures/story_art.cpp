// The tutorial overlays (graphs/Tuto).
#include "tools/pictures/creature_look.h"
#include "tools/pictures/palette.h"
#include "tools/pictures/picture_folders.h"
#include "tools/pictures/text_writer.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

const Rgba boxColour = rgb(24, 20, 40, 215);
const Rgba words = rgb(250, 246, 236);

// A rounded box of text; lines are wrapped to the box.
void textBox(Canvas& c, const TextWriter& text, float left, float top, float width, const std::string& message,
             int size, const Rgba& edge)
{
    std::vector<std::string> lines = text.wrap(message, size, width - 80);
    float lineHeight = size * 1.3f;
    float height = lines.size() * lineHeight + 60;
    Shape box = roundRectShape(left, top, width, height, 36);
    c.fill(box, boxColour);
    c.outline(box, 6, edge);
    for (size_t i = 0; i < lines.size(); ++i)
        text.writeCentred(c, lines[i], left + width / 2, top + 30 + size + i * lineHeight, size, words);
}

void creatureBadge(Canvas& c, int route, float cx, float bottom, float size)
{
    Canvas frame{int(size), int(size)};
    drawCreature(frame, route, CreaturePose{});
    c.draw(frame, int(cx - size / 2), int(bottom - size));
}

// Tutorial steps stack from picture 0 to 4, each in its own band of the screen.
Canvas tutorialStep(const TextWriter& text, int step)
{
    switch (step) {
    case 0: {
        Canvas c(2048, 330);
        textBox(c, text, 324, 30,1400,
                "Creatures hop in from the four corners. Catch each one as it lands, with its corner's key. "
                "Press any key.",
                54, rgb(255, 214, 96));
        return c;
    }
    case 1: {
        Canvas c(2048, 1420);
        textBox(c, text, 60, 1180, 860, "PYRAM comes from the bottom left corner: catch it with D", 50,
                routeColour(3));
        creatureBadge(c, 3, 950, 1330, 130);
        return c;
    }
    case 2: {
        Canvas c(2048, 660);
        textBox(c, text, 60, 440, 860, "CUBES comes from the top left corner: catch it with E", 50, routeColour(0));
        creatureBadge(c, 0, 950, 590, 130);
        return c;
    }
    case 3: {
        Canvas c(2048, 1420);
        textBox(c, text, 1128, 440, 860, "CITRUS comes from the top right corner: catch it with P", 50,
                routeColour(1));
        creatureBadge(c, 1, 1098, 590, 130);
        textBox(c, text, 1128, 1180, 860, "DODEC comes from the bottom right corner: catch it with L", 50,
                routeColour(2));
        creatureBadge(c, 2, 1098, 1330, 130);
        return c;
    }
    default: {
        Canvas c(2048, 900);
        textBox(c, text, 424, 690, 1200, "Well done! Press any key to start the music", 64, rgb(120, 230, 150));
        return c;
    }
    }
}

// The flashed hints, shown at y 108 on the reference screen, below step 0.
Canvas hint(const TextWriter& text, const std::string& message, const Rgba& edge)
{
    Canvas c(900, 330);
    textBox(c, text, 150, 200, 600, message, 64, edge);
    return c;
}

Canvas finalBanner(const TextWriter& text)
{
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
    for (int step = 0; step < 5; ++step)
        out.save(tutorialStep(text, step), "tut" + std::to_string(step) + ".png");
    out.save(hint(text, "Too early!", rgb(240, 200, 80)), "tut5.png");
    out.save(hint(text, "Too late!", rgb(240, 110, 90)), "tut6.png");
    out.save(finalBanner(text), "tut7.png");
}
