// The tutorial overlays (graphs/Tuto) and the making-of slides
// (graphs/Menu/makingof).
#include "tools/pictures/creature_look.h"
#include "tools/pictures/palette.h"
#include "tools/pictures/picture_folders.h"
#include "tools/pictures/text_writer.h"
#include "ui/menu_layout.h"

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

struct Slide {
    const char* title;
    std::vector<const char*> lines;
};

const std::vector<Slide>& slides()
{
    static const std::vector<Slide> all = {
        {"THE MAKING OF ZENTREL", {"A small book about how the game came together.",
                                   "Turn the pages with the Left and Right keys.",
                                   "Switch the sound on or off with the speaker below."}},
        {"ONE IDEA", {"Four corners, four creatures, one piece of music.",
                      "Every catch adds a layer; every miss makes it stumble."}},
        {"THE FOUR ROUTES", {"CUBES from the top left, CITRUS from the top right,",
                             "DODEC from the bottom right, PYRAM from the bottom left.",
                             "Each route has its own key and its own part of the song."}},
        {"HOPPING ON THE BEAT", {"A creature makes three hops and lands in the middle.",
                                 "Each hop lasts nineteen frames, twelve frames a second,",
                                 "so the landing always falls on the music's grid."}},
        {"CATCHING", {"Press the key just as the creature lands.",
                      "Too early and it flinches; too late and it splats.",
                      "In time, it bursts into sparkles."}},
        {"LAYERS OF MUSIC", {"Each route owns a stack of loops that start together",
                             "at every measure. Catches bring the next loop up."}},
        {"GLITCHES", {"A miss shakes the music: a stutter, a wobble,",
                      "a fade or a gate, for a moment, then back in step."}},
        {"THE GAUGES", {"Eleven segments per route show how well you keep it.",
                        "Fill all four above level eight to reach the final stage."}},
        {"THE FINAL STAGE", {"The world's break music takes over.",
                             "Every catch now raises the level's score."}},
        {"FOUR WORLDS", {"Lagoon, dusk, dunes and frost: each world has",
                         "its own board, tempo, loops and break music."}},
        {"EXPLORE MODE", {"Finish a world to open it for exploring:",
                          "no score, just time, and it grows harder every ten seconds."}},
        {"DRAWING THE CREATURES", {"Every creature is drawn by our own generator,",
                                   "frame by frame, squashing and stretching as it hops."}},
        {"DRAWING THE BOARDS", {"One board per world, drawn once on a large canvas",
                                "and cut to fit wide and square screens alike."}},
        {"MAKING THE SOUNDS", {"The loops, drones and touches come from our own",
                               "synthesiser, written for this game."}},
        {"TIMING", {"Everything on screen steps with the frame clock,",
                    "so the game keeps time on slow and fast machines."}},
        {"THE TUTORIAL", {"Four corners, four keys, one creature at a time:",
                          "the tutorial walks through each before the music starts."}},
        {"KEYS", {"The keys can be changed in the bindings file",
                  "next to the game, one line per route."}},
        {"TESTING", {"Much of the game runs without a screen in our tests:",
                     "routes, creatures and scores play out in simulation."}},
        {"THANK YOU", {"Thank you for playing.", "Press Left to go back through the book."}},
    };
    return all;
}

void arrow(Canvas& c, float x, float y, bool right)
{
    float d = right ? 1.f : -1.f;
    c.fill(Shape{{x + d * 40, y}, {x - d * 20, y - 40}, {x - d * 20, y + 40}}, rgb(90, 70, 130));
}

Canvas slidePicture(const TextWriter& text, int page)
{
    const Slide& slide = slides()[size_t(page)];
    Canvas c(2048, 1536);
    c.verticalGradient(0, 1536, rgb(250, 246, 236), rgb(230, 222, 246));
    // Wide screens show only the middle of a slide (about y 200 to 1336), so
    // everything that matters stays inside that band.
    c.fill(rectShape(0, 350, 2048, 12), routeColour(page % 4));
    text.write(c, slide.title, 140, 320, 96, rgb(44, 34, 70));
    float y = page == 0 ? 640 : 480;   // the first page keeps its top right for the reset box
    for (const char* line : slide.lines) {
        text.write(c, line, 160, y, 56, rgb(50, 44, 66));
        y += 90;
    }
    creatureBadge(c, page % 4, 1760, 1180, 200);
    text.writeCentred(c, std::to_string(page + 1) + " / 19", 1024, 1300, 48, rgb(110, 100, 130));
    if (page > 0) {
        arrow(c, 120, 1282, false);
        text.write(c, "Left", 180, 1300, 44, rgb(90, 70, 130));
    }
    if (page < 18) {
        arrow(c, 1928, 1282, true);
        text.write(c, "Right", 1868 - text.width("Right", 44), 1300, 44, rgb(90, 70, 130));
    }
    if (page == 0) {
        // The reset box the pointer can click, and the sound switch's caption.
        const ReferenceBox& reset = resetRecordsBox;
        text.write(c, "reset records", reset.left - 19 - text.width("reset records", 40), reset.top + 30, 40,
                   rgb(120, 30, 40));
        Shape box = rectShape(reset.left, reset.top, reset.width, reset.height);
        c.fill(box, rgb(255, 255, 255));
        c.outline(box, 4, rgb(160, 40, 50));
        const float inset = 9, right = reset.left + reset.width - inset, bottom = reset.top + reset.height - 8;
        c.line({reset.left + inset, reset.top + 8}, {right, bottom}, 3, rgb(160, 40, 50));
        c.line({right, reset.top + 8}, {reset.left + inset, bottom}, 3, rgb(160, 40, 50));
        c.fill(roundRectShape(volumeIconAt.x - 20, volumeIconAt.y - 20, 160, 160, 30), rgb(255, 255, 255, 160));
        text.writeCentred(c, "sound", 1327, 1130, 44, rgb(50, 44, 66));
    }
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

void writeMakingOf(FolderOutput& out, const TextWriter& text)
{
    for (int page = 0; page < 19; ++page)
        out.save(slidePicture(text, page), "mof" + std::to_string(page) + ".jpg");
}
