// Menu pictures: the full-screen backdrops (graphs/Menu/fondsNus) and the word
// labels with the progress dots (graphs/Menu/texts).
#include "game/world_tables.h"
#include "ui/menu_layout.h"
#include "tools/pictures/creature_look.h"
#include "tools/pictures/palette.h"
#include "tools/pictures/picture_folders.h"
#include "tools/pictures/text_writer.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

const Rgba ink = rgb(34, 30, 46);
const Rgba paper = rgb(246, 240, 226);
const char* const worldWords[4] = {"LAGOON", "DUSK", "DUNES", "FROST"};

void drawCreatureAt(Canvas& canvas, int route, float cx, float bottom, float size, float turn)
{
    Canvas frame{int(size), int(size)};
    CreaturePose pose;
    pose.turn = turn;
    drawCreature(frame, route, pose);
    canvas.draw(frame, int(cx - size / 2), int(bottom - size));
}

Canvas loadingPicture(const TextWriter& text)
{
    Canvas c(2048, 1536);
    c.verticalGradient(0, 1536, rgb(16, 14, 30), rgb(52, 36, 84));
    c.glow(1024, 700, 700, rgb(120, 90, 200, 120));
    text.writeCentred(c, "ZENTREL", 1024, 720, 260, rgb(250, 244, 230));
    text.writeCentred(c, "Loading...", 1024, 900, 80, rgb(200, 190, 230));
    for (int r = 0; r < 4; ++r)
        drawCreatureAt(c, r, 700 + r * 216.f, 1180, 150, 0);
    return c;
}

// The main menu: light, so the multiplied labels read on it, cut into four
// triangles by its diagonals like the pointer test that picks a side.
Canvas centrePicture(const TextWriter& text)
{
    Canvas c(2048, 1536);
    c.verticalGradient(0, 1536, rgb(250, 246, 236), rgb(226, 232, 246));
    const Point middle{1024, 768};
    const Rgba tints[4] = {rgb(255, 236, 214), rgb(222, 240, 226), rgb(226, 228, 250), rgb(250, 226, 236)};
    const Shape triangles[4] = {{{0, 0}, {2048, 0}, middle},          // top: title
                                {{2048, 0}, {2048, 1536}, middle},    // right: play
                                {{2048, 1536}, {0, 1536}, middle},    // bottom: making-of
                                {{0, 1536}, {0, 0}, middle}};         // left: explore
    for (int i = 0; i < 4; ++i)
        c.fill(triangles[i], tints[i]);
    c.line({0, 0}, {2048, 1536}, 6, rgb(200, 194, 210));
    c.line({2048, 0}, {0, 1536}, 6, rgb(200, 194, 210));
    c.fill(ellipseShape(1024, 768, 330, 250, 80), rgb(252, 250, 244));
    c.outline(ellipseShape(1024, 768, 330, 250, 80), 6, rgb(200, 194, 210));
    for (int r = 0; r < 4; ++r)
        drawCreatureAt(c, r, 880 + (r % 2) * 288.f, 720 + (r / 2) * 170.f, 130, 0.15f * (r - 1.5f));
    text.writeCentred(c, "choose a side", 1024, 940, 44, rgb(120, 112, 140));
    return c;
}

// Side panels: paper with one band per row of the world list laid over it.
Canvas sidePicture(bool explore)
{
    Canvas c(2048, 1536);
    c.verticalGradient(0, 1536, explore ? rgb(236, 244, 250) : rgb(250, 244, 230),
                       explore ? rgb(206, 222, 240) : rgb(238, 220, 196));
    const float* bands = explore ? exploreListEdges.data() : normalListEdges.data();
    int count = int(explore ? exploreListEdges.size() : normalListEdges.size()) - 1;
    float left = explore ? 300 : 150, right = explore ? 1900 : 1900;
    for (int i = 0; i < count; ++i)
        c.fill(roundRectShape(left, bands[i] + 6, right - left, bands[i + 1] - bands[i] - 12, 30),
               i % 2 ? rgb(255, 255, 255, 110) : rgb(255, 255, 255, 190));
    // The back edge the pointer returns to.
    if (explore)
        c.fill(rectShape(0, 0, 300, 1536), rgb(200, 214, 232));
    else
        c.fill(rectShape(1940, 0, 108, 1536), rgb(236, 214, 186));
    return c;
}

Canvas pausePicture()
{
    Canvas c(2048, 1536);
    Shape panel = roundRectShape(60, -60, 1928, 1182, 80);   // only its lower corners show
    c.fill(roundRectShape(70, -50, 1928, 1182, 80), rgb(0, 0, 0, 90));
    c.fill(panel, rgb(248, 242, 228, 245));
    c.outline(panel, 10, rgb(120, 100, 150));
    const Rgba faces[2] = {rgb(232, 120, 104), rgb(110, 190, 130)};
    for (size_t i = 0; i < panelButtons.size(); ++i) {
        const ReferenceBox& b = panelButtons[i];
        Shape button = roundRectShape(b.left, b.top, b.width, b.height, 40);
        c.fill(roundRectShape(b.left + 8, b.top + 10, b.width, b.height, 40), rgb(0, 0, 0, 60));
        c.fill(button, faces[i]);
        c.outline(button, 6, darker(faces[i], 0.4f));
    }
    c.fill(roundRectShape(560, 600, 928, 220, 40), rgb(255, 255, 255, 200));   // behind the result line
    return c;
}

Canvas scorePlate()
{
    Canvas c(600, 220);
    Shape plate = roundRectShape(10, 10, 580, 230, 50);
    c.fill(plate, rgb(30, 26, 48, 215));
    c.outline(plate, 6, rgb(200, 190, 240));
    return c;
}

// A label: a transparent picture of the given size with words in it.
Canvas wordLabel(const TextWriter& text, int width, int height, const std::string& words, int size,
                 const Rgba& colour, float centreX = -1)
{
    Canvas c(width, height);
    if (centreX < 0)
        centreX = width / 2.f;
    // The words stay inside the picture: smaller type when they would not fit.
    float room = 2 * std::min(centreX, width - centreX) - 16;
    while (size > 12 && text.width(words, size) > room)
        --size;
    float baseline = height / 2.f + size * 0.36f;
    text.writeCentred(c, words, centreX, baseline, size, colour);
    return c;
}

Canvas titleLabel(const TextWriter& text)
{
    Canvas c(778, 230);
    int size = 190;
    while (text.width("ZENTREL", size) > 778 - 40)
        --size;
    for (int dx = -6; dx <= 6; dx += 3)
        for (int dy = -6; dy <= 6; dy += 3)
            text.writeCentred(c, "ZENTREL", 389 + dx, 175 + dy, size, rgb(40, 24, 70));
    text.writeCentred(c, "ZENTREL", 389, 175, size, rgb(255, 214, 96));
    return c;
}

Canvas backArrow(const TextWriter& text, bool pointsRight)
{
    Canvas c(200, 150);
    auto x = [pointsRight](float fromLeft) { return pointsRight ? fromLeft : 200 - fromLeft; };
    c.fill(Shape{{x(190), 60}, {x(125), 12}, {x(125), 108}}, ink);
    c.line({x(20), 60}, {x(130), 60}, 26, ink);
    text.writeCentred(c, "BACK", 100, 142, 34, ink);
    c.inkOverWhite();
    return c;
}

// Label 4: the world list of normal mode, laid over the right side panel.
Canvas normalList(const TextWriter& text)
{
    const float top = normalListTop;   // where the game puts the picture's top
    Canvas c(1700, 1280);
    text.write(c, "NORMAL MODE", 40, 260, 110, ink);
    text.write(c, "catch the beat, build the music", 44, 340, 48, rgb(90, 84, 110));
    text.writeCentred(c, "PROGRESS", 533 + 100, 580, 44, ink);
    text.writeCentred(c, "BEST SCORE", 1456 + 90, 580, 44, ink);
    const auto& bands = normalListEdges;
    text.write(c, "TUTORIAL", 60, (bands[0] + bands[1]) / 2 - top + 22, 64, ink);
    for (size_t row = 0; row < 4; ++row) {
        float middle = (bands[row + 1] + bands[row + 2]) / 2 - top;
        c.line({40, bands[row + 1] - top}, {1660, bands[row + 1] - top}, 3, rgb(140, 130, 150));
        std::string name = "WORLD " + std::to_string(row + 1) + "  " + worldWords[rowWorld[size_t(row)]];
        text.write(c, name, 60, middle - 12, 50, ink);
    }
    c.inkOverWhite();
    return c;
}

// Label 5: the world list of explore mode, laid over the left side panel.
Canvas exploreList(const TextWriter& text)
{
    const float top = exploreListTop;
    Canvas c(1500, 1260);
    text.write(c, "EXPLORE MODE", 300, 260, 110, ink);
    text.write(c, "play on until the first miss on an empty gauge", 304, 340, 44, rgb(90, 84, 110));
    text.writeCentred(c, "BEST TIME", 100, 650, 34, ink);
    const auto& bands = exploreListEdges;
    for (size_t row = 0; row < 4; ++row) {
        float middle = (bands[row] + bands[row + 1]) / 2 - top;
        c.line({0, bands[row] - top}, {1460, bands[row] - top}, 3, rgb(140, 130, 150));
        std::string name = "WORLD " + std::to_string(row + 1) + "  " + worldWords[rowWorld[size_t(row)]];
        text.write(c, name, 760, middle + 18, 56, ink);
    }
    c.inkOverWhite();
    return c;
}

// Progress dots: the game shows a growing share of the bar from the left.
Canvas dotsBar()
{
    Canvas c(201, 40);
    for (int i = 0; i < 10; ++i) {
        float x = 10 + 20.1f * i;
        c.fill(ellipseShape(x, 20, 8, 8, 20), mix(rgb(240, 120, 80), rgb(80, 180, 110), i / 9.f));
        c.outline(ellipseShape(x, 20, 8, 8, 20), 1.5f, rgb(60, 50, 70));
    }
    return c;
}

} // namespace

void writeBackdrops(FolderOutput& out, const TextWriter& text)
{
    out.save(loadingPicture(text), "loading.jpg");
    out.save(centrePicture(text), "centre.jpg");
    out.save(pausePicture(), "pause.png");
    out.save(scorePlate(), "score.png");
    out.save(sidePicture(false), "side1.jpg");
    out.save(sidePicture(true), "side3.jpg");
}

void writeLabels(FolderOutput& out, const TextWriter& text)
{
    auto inked = [](Canvas c) {
        c.inkOverWhite();
        return c;
    };
    const Rgba light = rgb(250, 246, 236), dark = rgb(40, 34, 56);
    out.save(titleLabel(text), "0.png");
    out.save(inked(wordLabel(text, 420, 150, "PLAY", 110, ink)), "1.png");
    out.save(inked(wordLabel(text, 448, 130, "MAKING-OF", 76, ink)), "2.png");
    out.save(inked(wordLabel(text, 440, 150, "EXPLORE", 96, ink)), "3.png");
    out.save(normalList(text), "4.png");
    out.save(exploreList(text), "5.png");
    out.save(backArrow(text, true), "6.png");
    out.save(backArrow(text, false), "7.png");
    // Pause and results panel: buttons span x 242-521 and 1524-1868 from y 165.
    out.save(wordLabel(text, 174, 300, "QUIT", 64, light), "8.png");
    out.save(wordLabel(text, 336, 160, "PAUSE", 100, dark), "9.png");
    out.save(wordLabel(text, 392, 300, "RESUME", 60, light, 48 + 172), "10.png");
    out.save(wordLabel(text, 174, 300, "MENU", 64, light), "11.png");
    out.save(wordLabel(text, 732, 160, "SCORE", 100, dark), "12.png");
    out.save(wordLabel(text, 392, 300, "RETRY", 64, light, 48 + 172), "13.png");
    out.save(inked(wordLabel(text, 698, 120, "NEW RECORD!", 80, rgb(150, 30, 40))), "14.png");
    out.save(wordLabel(text, 478, 170, "LEVEL COMPLETE", 56, dark), "15.png");
    out.save(inked(wordLabel(text, 716, 110, "WORLD COMPLETED - NEW RECORD!", 38, rgb(150, 30, 40))), "16.png");
    out.save(dotsBar(), "dots.png");
}
