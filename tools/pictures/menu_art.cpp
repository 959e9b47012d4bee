// Menu pictures: the full-screen backdrops (graphs/Menu/fondsNus) and the word
// labels with the progress dots (graphs/Menu/texts).
#include "base/world_tables.h"
#include "ui/label_anchors.h"
#include "ui/menu_layout.h"
#include "tools/pictures/creature_look.h"
#include "tools/pictures/palette.h"
#include "tools/pictures/picture_folders.h"
#include "tools/pictures/text_writer.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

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
    Canvas c(referenceCanvasPixelWidth, referenceCanvasPixelHeight);
    c.verticalGradient(0, referenceCanvasHeight, rgb(16, 14, 30), rgb(52, 36, 84));
    c.glow(1024, 700, 700, rgb(120, 90, 200, 120));
    text.writeCentred(c, "ZENTREL", 1024, 720, 260, rgb(250, 244, 230));
    text.writeCentred(c, "Loading...", 1024, 900, 80, rgb(200, 190, 230));
    for (int r = 0; r < 4; ++r)
        drawCreatureAt(c, r, 700 + r * 216.f, 1180, 150, 0);
    return c;
}

// The main menu: light, so the multiplied labels read on it, cut into four
// triangles by its diagonals like the pointer test that picks a side. The game
// stretches this picture to the whole window; the medallion in its middle is a
// picture of its own that the game scales alike both ways.
Canvas centrePicture()
{
    Canvas c(referenceCanvasPixelWidth, referenceCanvasPixelHeight);
    c.verticalGradient(0, referenceCanvasHeight, rgb(250, 246, 236), rgb(226, 232, 246));
    const Point middle{referenceCanvasWidth / 2, referenceCanvasHeight / 2};
    const Rgba tints[4] = {rgb(255, 236, 214), rgb(222, 240, 226), rgb(226, 228, 250), rgb(250, 226, 236)};
    const Point topLeft{0, 0}, topRight{referenceCanvasWidth, 0};
    const Point bottomRight{referenceCanvasWidth, referenceCanvasHeight}, bottomLeft{0, referenceCanvasHeight};
    const Shape triangles[4] = {{topLeft, topRight, middle},         // top: title
                                {topRight, bottomRight, middle},     // right: play
                                {bottomRight, bottomLeft, middle},   // bottom: making-of
                                {bottomLeft, topLeft, middle}};      // left: explore
    for (int i = 0; i < 4; ++i)
        c.fill(triangles[i], tints[i]);
    c.line(topLeft, bottomRight, 6, rgb(200, 194, 210));
    c.line(topRight, bottomLeft, 6, rgb(200, 194, 210));
    return c;
}

// The medallion over the main menu's middle, clear outside its ellipse: the
// four creatures and the words, as they should look.
Canvas medallionPicture(const TextWriter& text)
{
    const int w = int(medallion.width), h = int(medallion.height);
    const float cx = w / 2.f, cy = h / 2.f;
    // Clear pixels carry the rim's colour: the game smooths the picture as it
    // scales it, and clear black would darken the rim's outer edge.
    const Rgba rim = rgb(200, 194, 210);
    Canvas medal(w, h, Rgba{rim.r, rim.g, rim.b, 0});
    medal.fill(ellipseShape(cx, cy, cx - 10, cy - 10, 96), rgb(252, 250, 244));
    medal.outline(ellipseShape(cx, cy, cx - 10, cy - 10, 96), 7, rim);
    for (int r = 0; r < 4; ++r)
        drawCreatureAt(medal, r, cx - 190 + (r % 2) * 380.f, cy - 50 + (r / 2) * 170.f, 140, 0.15f * (r - 1.5f));
    text.writeCentred(medal, "choose a side", cx, cy + 190, 56, rgb(120, 112, 140));
    return medal;
}

// Side panels: plain paper the game stretches to the window, with the back
// edge the pointer returns to. The row boxes belong to the list labels, which
// keep their proportions, so boxes, lines and words stay together.
Canvas sidePicture(bool explore)
{
    Canvas c(referenceCanvasPixelWidth, referenceCanvasPixelHeight);
    c.verticalGradient(0, referenceCanvasHeight, explore ? rgb(244, 249, 253) : rgb(253, 250, 242),
                       explore ? rgb(222, 234, 246) : rgb(246, 234, 216));
    // Narrower than the pointer's back margins (exploreListMargins.left,
    // normalListMargins.right): on 5:4 screens the normal list reaches into them.
    if (explore)
        c.fill(rectShape(0, 0, exploreBackStrip, referenceCanvasHeight), rgb(200, 214, 232));
    else
        c.fill(rectShape(1990, 0, referenceCanvasWidth - 1990, referenceCanvasHeight), rgb(236, 214, 186));
    return c;
}

Canvas pausePicture()
{
    Canvas c(referenceCanvasPixelWidth, referenceCanvasPixelHeight);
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
    const ReferenceBox& box = panelTextBox;   // the result line, or the keys while paused
    c.fill(roundRectShape(box.left, box.top, box.width, box.height, 40), rgb(255, 255, 255, 200));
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

// A key cap with its name on it.
void keyCap(Canvas& c, const TextWriter& text, float left, float top, float width, float height,
            const std::string& key)
{
    const float radius = height * 0.22f;
    Shape cap = roundRectShape(left, top, width, height, radius);
    c.fill(roundRectShape(left, top + height * 0.09f, width, height, radius), rgb(120, 110, 140));
    c.fill(cap, rgb(250, 248, 244));
    c.outline(cap, 4, rgb(60, 50, 80));
    int size = int(height * 0.53f);
    while (size > 16 && text.width(key, size) > width - 20)
        --size;
    text.writeCentred(c, key, left + width / 2, top + height / 2 + size * 0.36f, size, rgb(40, 34, 56));
}

// A key cap with its name, and what the key does beside it; returns where the words end.
float keyHint(Canvas& c, const TextWriter& text, float left, float top, const std::string& key,
              const std::string& action, float capWidth = 136, float capHeight = 64, int letters = 36)
{
    keyCap(c, text, left, top, capWidth, capHeight, key);
    const float wordsLeft = left + capWidth + 14;
    text.write(c, action, wordsLeft, top + capHeight / 2 + letters * 0.36f, letters, rgb(40, 34, 56));
    return wordsLeft + text.width(action, letters);
}

// A line of key hints from `left`, each after the last with a gap.
void keyLine(Canvas& c, const TextWriter& text, float left, float top,
             const std::vector<std::pair<std::string, std::string>>& hints, float capHeight = 52, int letters = 34)
{
    for (const auto& hint : hints)
        left = keyHint(c, text, left, top, hint.first, hint.second, 128, capHeight, letters) + 48;
}

// The width of such a line, to centre it.
float keyLineWidth(const TextWriter& text, const std::vector<std::pair<std::string, std::string>>& hints,
                   int letters = 34)
{
    float width = -48;
    for (const auto& hint : hints)
        width += 128 + 14 + text.width(hint.second, letters) + 48;
    return width;
}

// The rows of a world list: one rounded box cut by separator lines that run
// from edge to edge, the rows tinted in turn. `bands` are the row edges in the
// label's own pixels.
void rowBoxes(Canvas& c, const float* bands, int rows, float left, float right, const Rgba& tint)
{
    const float top = bands[0], bottom = bands[rows];
    for (int row = 0; row < rows; row += 2) {
        float y0 = bands[row], y1 = bands[row + 1];
        // Only the outer corners of the first and last rows are round.
        const float radius = 28;
        bool first = row == 0, last = row == rows - 1;
        if (first || last)
            c.fill(roundRectShape(left, y0, right - left, y1 - y0, radius), tint);
        float squareTop = first ? y0 + radius : y0, squareBottom = last ? y1 - radius : y1;
        c.fill(rectShape(left, squareTop, right - left, squareBottom - squareTop), tint);
    }
    const Rgba edge = rgb(150, 138, 160);
    c.outline(roundRectShape(left, top, right - left, bottom - top, 28), 4, edge);
    for (int row = 1; row < rows; ++row)
        c.line({left + 2, bands[row]}, {right - 2, bands[row]}, 3, edge);
}

// Where the progress dots of a row go: the game puts the bar's top left there.
constexpr float dotsStep = 40, dotsRadius = 14, dotsCentreY = 19;
constexpr int dotsCount = 10;

// Label 4: the world list of normal mode, laid over the right side panel.
// Its pixels are the reference canvas less the column's origin
// (listColumnInset, normalListTop). Each row starts with the key that starts
// it; the keys that work on the marked row are under the list.
Canvas normalList(const TextWriter& text)
{
    const float top = normalListTop;   // where the game puts the picture's top
    Canvas c(1700, 1360);
    text.write(c, "NORMAL MODE", 40, 260, 110, ink);
    text.write(c, "catch the beat, build the music", 44, 340, 48, rgb(90, 84, 110));
    float bands[normalListEdges.size()];
    for (size_t i = 0; i < normalListEdges.size(); ++i)
        bands[i] = normalListEdges[i] - top;
    const float dotsLeft = dotsRows[0].x;
    text.writeCentred(c, "PROGRESS", dotsLeft + dotsStep * dotsCount / 2, bands[0] - 30, 44, ink);
    text.writeCentred(c, "BEST SCORE", normalScoreColumn, bands[0] - 30, 44, ink);
    rowBoxes(c, bands, 5, normalRowBoxes.left, normalRowBoxes.right, rgb(236, 226, 210));
    auto titleIn = [&](const std::string& words, int row, int size) {
        const float middle = (bands[row] + bands[row + 1]) / 2;
        keyCap(c, text, rowKeyLeft, middle - rowKeyHeight / 2, rowKeyWidth, rowKeyHeight, std::to_string(row));
        text.write(c, words, rowTitleLeft, middle + size * 0.36f, size, ink);
    };
    // One size for every world's title, the largest that ends well before the dots.
    auto worldTitle = [](int row) {
        return "WORLD " + std::to_string(row + 1) + "  " + worldWords[rowWorld[size_t(row)]];
    };
    int titleSize = 52;
    for (int row = 0; row < 4; ++row)
        while (titleSize > 20 && rowTitleLeft + text.width(worldTitle(row), titleSize) > dotsRows[size_t(row)].x - 48)
            --titleSize;
    titleIn("TUTORIAL", 0, 60);
    for (int row = 0; row < 4; ++row) {
        titleIn(worldTitle(row), row + 1, titleSize);
        // Empty sockets under the dots, so a world not yet played shows its ten.
        const float dotsTop = dotsRows[size_t(row)].y;
        for (int i = 0; i < dotsCount; ++i) {
            Shape socket = ellipseShape(dotsRows[size_t(row)].x + dotsStep * (i + 0.5f), dotsTop + dotsCentreY,
                                        dotsRadius, dotsRadius, 28);
            c.fill(socket, rgb(246, 240, 232));
            c.outline(socket, 2.5f, rgb(150, 138, 160));
        }
    }
    keyLine(c, text, normalRowBoxes.left + 10, bands[5] + 26,
            {{"UP DOWN", "mark a row"}, {"RETURN", "start it"}, {"ESCAPE", "back"}});
    c.inkOverWhite();
    return c;
}

// Label 5: the world list of explore mode, laid over the left side panel: like
// the normal list, each row's key and name, then its best time in a column
// (the game writes the times, or a quiet word, centred under the heading).
Canvas exploreList(const TextWriter& text)
{
    const float top = exploreListTop;
    Canvas c(int(exploreListWidth), 1340);
    text.write(c, "EXPLORE MODE", 40, 260, 110, ink);
    text.write(c, "play on until the first miss on an empty gauge", 44, 340, 44, rgb(90, 84, 110));
    float bands[exploreListEdges.size()];
    for (size_t i = 0; i < exploreListEdges.size(); ++i)
        bands[i] = exploreListEdges[i] - top;
    text.writeCentred(c, "BEST TIME", exploreTimeColumn, bands[0] - 30, 44, ink);
    rowBoxes(c, bands, 4, exploreRowBoxes.left, exploreRowBoxes.right, rgb(212, 224, 238));
    for (int row = 0; row < 4; ++row) {
        const float middle = (bands[row] + bands[row + 1]) / 2;
        keyCap(c, text, rowKeyLeft, middle - rowKeyHeight / 2, rowKeyWidth, rowKeyHeight, std::to_string(row + 1));
        std::string name = "WORLD " + std::to_string(row + 1) + "  " + worldWords[rowWorld[size_t(row)]];
        text.write(c, name, rowTitleLeft, middle + 52 * 0.36f, 52, ink);
    }
    keyLine(c, text, exploreRowBoxes.left + 10, bands[4] + 30,
            {{"UP DOWN", "mark a world"}, {"RETURN", "explore it"}, {"ESCAPE", "back"}});
    c.inkOverWhite();
    return c;
}

// Progress dots: the game shows a growing share of the bar from the left, over
// the sockets of the list.
Canvas dotsBar()
{
    Canvas c(int(dotsStep * dotsCount), 38);
    for (int i = 0; i < dotsCount; ++i) {
        Shape dot = ellipseShape(dotsStep * (i + 0.5f), dotsCentreY, dotsRadius, dotsRadius, 28);
        c.fill(dot, mix(rgb(240, 120, 80), rgb(80, 180, 110), i / 9.f));
        c.outline(dot, 2.5f, rgb(60, 50, 70));
    }
    return c;
}

// The left button's word of the pause and results panel (labels 8 and 11),
// written across. The game keeps a label's middle at its reference x but
// sizes it by the window's height: the picture is centred on the button and
// narrow enough to stay on it at every screen shape (panelButtonWordWidth).
Canvas buttonWord(const TextWriter& text, const std::string& word, const Rgba& colour)
{
    return wordLabel(text, int(panelButtonWordWidth), 300, word, 62, colour);
}

// Label 17: the results panel's keys, one line at the foot of its light box.
Canvas resultsKeys(const TextWriter& text)
{
    Canvas c{int(resultsKeysWidth), int(resultsKeysHeight)};
    const std::vector<std::pair<std::string, std::string>> hints = {{"SPACE", "play again"},
                                                                    {"ESCAPE", "world list"}};
    // The caps' outline and shadow stay inside the picture.
    const float capHeight = resultsKeysHeight - 10;
    keyLine(c, text, (resultsKeysWidth - keyLineWidth(text, hints)) / 2, 3, hints, capHeight);
    return c;
}

// Label 9: the pause panel's title, and under it, in the panel's white box,
// the keys that leave the pause.
Canvas pauseTitle(const TextWriter& text)
{
    Canvas c(336, 640);
    text.writeCentred(c, "PAUSE", 168, 80 + 32, 88, rgb(40, 34, 56));
    keyHint(c, text, 8, 440, "SPACE", "resume");
    keyHint(c, text, 8, 530, "ESCAPE", "quit");
    return c;
}

// Words on two centred lines, each as large as the width allows.
Canvas twoLines(const TextWriter& text, int width, int height, const std::string& first, const std::string& second,
                int size, const Rgba& colour)
{
    Canvas c(width, height);
    while (size > 12 && std::max(text.width(first, size), text.width(second, size)) > width - 20)
        --size;
    float gap = size * 1.1f;
    float baseline = height / 2.f - gap / 2 + size * 0.36f;
    text.writeCentred(c, first, width / 2.f, baseline, size, colour);
    text.writeCentred(c, second, width / 2.f, baseline + gap, size, colour);
    return c;
}

} // namespace

void writeBackdrops(FolderOutput& out, const TextWriter& text)
{
    out.save(loadingPicture(text), "loading.jpg");
    out.save(centrePicture(), "centre.jpg");
    out.save(medallionPicture(text), "medallion.png");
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
    out.save(buttonWord(text, "QUIT", light), "8.png");
    out.save(pauseTitle(text), "9.png");
    out.save(wordLabel(text, 392, 300, "RESUME", 60, light, 48 + 172), "10.png");
    out.save(buttonWord(text, "MENU", light), "11.png");
    out.save(wordLabel(text, 732, 160, "RESULTS", 100, dark), "12.png");
    out.save(wordLabel(text, 392, 300, "RETRY", 64, light, 48 + 172), "13.png");
    out.save(inked(wordLabel(text, 698, 120, "NEW RECORD!", 90, rgb(150, 30, 40))), "14.png");
    out.save(twoLines(text, 478, 200, "LEVEL", "COMPLETE", 100, dark), "15.png");
    out.save(inked(twoLines(text, 716, 190, "WORLD COMPLETED", "NEW RECORD!", 76, rgb(150, 30, 40))), "16.png");
    out.save(resultsKeys(text), "17.png");
    out.save(dotsBar(), "dots.png");
}
