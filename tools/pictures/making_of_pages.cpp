// The making-of book (graphs/Menu/makingof/mof<page>.jpg): a title, a few
// lines and, on most pages, a picture made from the game's own art.
#include "board/anim_tables.h"
#include "board/art_rows.h"
#include "base/world_tables.h"
#include "board/resolution_variants.h"
#include "tools/pictures/creature_look.h"
#include "tools/pictures/palette.h"
#include "tools/pictures/picture_folders.h"
#include "tools/pictures/text_writer.h"
#include "ui/menu_choices.h"
#include "ui/menu_layout.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

// Single-precision pi, used for the hop arcs, creature sway, star angles and the wave shapes
// below.
constexpr float pi = 3.14159265358979f;
// Main text colour for page lines, world names and most outlines.
const Rgba ink = rgb(50, 44, 66);
// Quieter colour for captions such as "beat", "measures", the second counts and the page number.
const Rgba soft = rgb(110, 100, 130);

// Wide screens show only the middle of a page, rows makingOfBandTop to
// makingOfBandBottom (192 to 1344, what 16:9 shows; wider screens get the page
// fitted to that band). Titles, lines, pictures, the page number and the
// arrows stay in it.
constexpr float artTop = 730, artLeft = 140;   // pictures end by y 1200

// One page of the book. pagePicture writes the title and lines first and then runs picture, so
// anything the picture draws lies over the text. The picture gets the TextWriter for its own
// captions.
struct Page {
    const char* title;
    std::vector<const char*> lines;
    std::function<void(Canvas&, const TextWriter&)> picture;
};

// Draws the creature into a square frame size pixels wide (truncated to int). The frame is placed
// so its middle is at cx and its lower edge at bottom. For example, size 150, cx 260 and bottom
// 1150 put the frame's top left at (185, 1000).
void creatureAt(Canvas& c, int route, float cx, float bottom, float size, CreaturePose pose = {})
{
    Canvas frame{int(size), int(size)};
    drawCreature(frame, route, pose);
    c.draw(frame, int(cx - size / 2), int(bottom - size));
}

void keyCap(Canvas& c, const TextWriter& text, float cx, float cy, float size, const std::string& key)
{
    c.fill(roundRectShape(cx - size / 2, cy - size / 2 + 8, size, size, size * 0.18f), rgb(120, 110, 140));
    Shape cap = roundRectShape(cx - size / 2, cy - size / 2, size, size, size * 0.18f);
    c.fill(cap, rgb(252, 250, 246));
    c.outline(cap, 4, rgb(60, 50, 80));
    text.writeCentred(c, key, cx, cy + size * 0.5f * 0.36f * 1.2f, int(size * 0.5f), rgb(40, 34, 56));
}

// A world's board, shrunk, in a frame.
void boardThumb(Canvas& c, int world, float left, float top, float width)
{
    // The thumbnail keeps a 4:3 shape, so a 600-wide board is 450 tall. The whole reference board
    // is resampled to that size.
    float height = width * 0.75f;
    Canvas board = boardPicture(world).resampled(0, 0, referenceCanvasWidth, referenceCanvasHeight, int(width), int(height));
    // The frame is drawn first, 8 pixels larger on every side, so the board covers all of it but
    // an 8-pixel border.
    c.fill(roundRectShape(left - 8, top - 8, width + 16, height + 16, 14), rgb(60, 50, 80));
    c.draw(board, int(left), int(top));
}

// One hop of a route as its sheet rows draw it: every third frame, placed
// along the hop, squashed and stretched as in the game.
void hopStrip(Canvas& c, int route, int animation, float left, float ground, float scale)
{
    // Each route's rows are stored animation after animation, framesPerHop apart, so this points
    // at the first row of the chosen animation.
    const ArtRow* rows = creatureRows[size_t(route)] + animation * framesPerHop;
    // Only frames 0, 3, 6 and so on are drawn, while f stays below framesPerHop.
    for (int f = 0; f < framesPerHop; f += 3) {
        const ArtRow& row = rows[f];
        float w = row.width * scale, h = row.height * scale;
        // Frames are spaced by 40 pixels per frame index, not per drawn frame, so skipped frames
        // still leave their gap.
        float x = left + f * 40.f;
        // A half sine over the hop: lift is 0 at frame 0, 150 at the middle frame and back to 0 at
        // frame framesPerHop - 1. Because of the step of 3, the last drawn frame may not land
        // exactly back on the ground.
        float lift = 150 * std::sin(pi * f / (framesPerHop - 1));
        Canvas frame{int(w), int(h)};
        CreaturePose pose;
        // The sway repeats every 18 frames: it is 0 at f = 0 and f = 9, and 0.2 at f = 4.5.
        pose.turn = 0.2f * std::sin(pi * f / 9);
        drawCreature(frame, route, pose);
        c.draw(frame, int(x - w / 2), int(ground - lift - h));
        // The shadow stays at ground level whatever the lift, 0.35 of the frame's width across, at
        // alpha 40.
        c.fill(ellipseShape(x, ground + 6, w * 0.35f, 6, 20), rgb(0, 0, 0, 40));
    }
}

// The loops of one world's music: one lane per route, one block per layer,
// stacked measure by measure as catches bring them in.
void layerChart(Canvas& c, const TextWriter& text, int track)
{
    // Four lanes 105 tall from artTop + 20 end at artTop + 440. Eight measures 170 wide from
    // artLeft + 260 end at artLeft + 1620, left of the "measures" label.
    const float laneTop = artTop + 20, laneHeight = 105, left = artLeft + 260, measure = 170;
    for (int r = 0; r < 4; ++r) {
        float y = laneTop + r * laneHeight;
        text.write(c, routeNames[size_t(r)], artLeft, y + 62, 40, routeColour(r));
        // The table is indexed by track, then route.
        int layers = layerCount[size_t(track)][size_t(r)];
        for (int m = 0; m < 8; ++m) {
            // Layers come in as the measures go by, capped at the route's count. With 4 layers,
            // measures 0 to 7 show 1, 1, 2, 2, 3, 3, 4, 4. The first measure always has one layer
            // (none if the count is 0) and the last always has all of them.
            int playing = std::min(layers, 1 + m * layers / 7);
            for (int l = 0; l < playing; ++l) {
                // Each layer takes an equal share of the 85 usable pixels. Block l sits l shares
                // above the lane floor, 3 pixels short for a gap, and is mixed further toward
                // white the higher it is (up to 0.45).
                float h = (laneHeight - 20) / layers;
                c.fill(roundRectShape(left + m * measure + 4, y + laneHeight - 14 - (l + 1) * h, measure - 8, h - 3, 4),
                       mix(routeColour(r), rgb(255, 255, 255), 0.45f * l / layers));
            }
        }
    }
    // Nine bar lines bound the eight measures.
    for (int m = 0; m <= 8; ++m)
        c.line({left + m * measure, laneTop}, {left + m * measure, laneTop + 4 * laneHeight}, 2, rgb(150, 140, 170));
    // The label sits just past the last bar line, near the bottom of the lanes.
    text.write(c, "measures", left + 8 * measure + 20, laneTop + 4 * laneHeight - 10, 34, soft);
}

// A sound wave, drawn as a line; `shape` gives the level at a place 0..1 of its width.
void wave(Canvas& c, float left, float mid, float width, float height, const Rgba& colour,
          const std::function<float(float)>& shape)
{
    // Each segment needs the point before it; this one is only a start value, since nothing is
    // drawn for i = 0.
    Point previous{};
    // 601 samples give 600 joined segments, 5 pixels thick, across the width.
    for (int i = 0; i <= 600; ++i) {
        float t = i / 600.f;
        // The level is subtracted from mid, so positive levels draw above the middle line and
        // height scales a level of 1.
        Point p{left + t * width, mid - height * shape(t)};
        if (i > 0)
            c.line(previous, p, 5, colour);
        previous = p;
    }
}

// Eleven segments, one every 52 pixels (44 wide plus an 8-pixel gap), 564 pixels in all. They
// share a bottom edge and rise 9 pixels each, from 30 to 120 tall.
void gauge(Canvas& c, int route, float left, float bottom, int filled)
{
    for (int s = 0; s < 11; ++s) {
        Shape seg = roundRectShape(left + s * 52, bottom - 30 - s * 9, 44, 30 + s * 9, 6);
        // Segments with an index below filled take the route colour, so 0 leaves all of them pale
        // and 11 fills all of them.
        c.fill(seg, s < filled ? routeColour(route) : rgb(228, 222, 236));
        c.outline(seg, 2.5f, rgb(90, 80, 110));
    }
}

// Built once on the first call. Its order is the page order: pagePicture picks entry page for page
// numbers 0 to makingOfPageCount - 1, so it needs at least that many entries.
const std::vector<Page>& pages()
{
    static const std::vector<Page> all = {
        {"THE MAKING OF ZENTREL",
         {"A small book about how the game came together.", "Turn the pages with the Left and Right keys.",
          "Switch the sound on or off with the speaker below."},
         [](Canvas& c, const TextWriter&) {
             // Title page: four 150-pixel creatures in route order, centres 190 apart from x 260
             // to 830, standing on y 1150.
             for (int r = 0; r < 4; ++r)
                 creatureAt(c, r, 260 + r * 190.f, 1150, 150);
         }},
        {"ONE IDEA",
         {"Four corners, four creatures, one piece of music.",
          "Every catch adds a layer; every miss makes it stumble."},
         [](Canvas& c, const TextWriter&) {
             // A 600-wide thumb is 450 tall, so it runs from artTop + 10 to artTop + 460.
             boardThumb(c, 1, artLeft + 20, artTop + 10, 600);
             // The thumbnail's middle: artLeft + 20 + 300, artTop + 10 + 225.
             const float cx = artLeft + 320, cy = artTop + 235;
             // Corner offsets in route order: top left, top right, bottom right, bottom left.
             const Point corners[4] = {{-230, -160}, {230, -160}, {230, 160}, {-230, 160}};
             for (int r = 0; r < 4; ++r) {
                 // Adding 45 to the bottom centres each 90-pixel creature on its corner point.
                 creatureAt(c, r, cx + corners[r].x, cy + corners[r].y + 45, 90);
                 // A translucent white stroke from 0.7 and 0.6 of the corner's offset in to 0.25
                 // and 0.2, pointing from each creature toward the middle.
                 c.line({cx + corners[r].x * 0.7f, cy + corners[r].y * 0.6f},
                        {cx + corners[r].x * 0.25f, cy + corners[r].y * 0.2f}, 8, rgb(255, 255, 255, 200));
             }
             // Absolute centres of five note heads, right of the thumbnail.
             const float notes[5][2] = {{900, 1000}, {990, 930}, {1080, 980}, {1170, 900}, {1260, 950}};
             for (const auto& n : notes) {
                 c.fill(ellipseShape(n[0], n[1], 30, 22, 24), rgb(90, 70, 130));
                 // Each stem rises 120 pixels from the head's right side.
                 c.line({n[0] + 26, n[1]}, {n[0] + 26, n[1] - 120}, 7, rgb(90, 70, 130));
             }
         }},
        {"THE FOUR ROUTES",
         {"CUBES from the top left, CITRUS from the top right,",
          "DODEC from the bottom right, PYRAM from the bottom left.",
          "Each route has its own key and its own part of the song."},
         [](Canvas& c, const TextWriter& text) {
             // Keys in route order, the same as on the KEYS page's lines.
             const char* keys[4] = {"E", "P", "L", "D"};
             for (int r = 0; r < 4; ++r) {
                 // Four columns 360 apart, starting at artLeft + 180.
                 float cx = artLeft + 180 + r * 360.f;
                 creatureAt(c, r, cx, artTop + 250, 200);
                 text.writeCentred(c, routeNames[size_t(r)], cx, artTop + 310, 44, routeColour(r));
                 keyCap(c, text, cx, artTop + 400, 90, keys[r]);
             }
         }},
        {"HOPPING ON THE BEAT",
         {"A creature makes three hops and lands in the middle.", "Each hop lasts nineteen frames, twelve frames a second,",
          "so the landing always falls on the music's grid."},
         [](Canvas& c, const TextWriter& text) {
             // Route 0's animation 0, then route 2's animation 3. The second strip starts 18 steps
             // of 40 (720 pixels) further on, where frame 18 of the first would fall.
             hopStrip(c, 0, 0, artLeft + 120, artTop + 380, 1.3f);
             hopStrip(c, 2, 3, artLeft + 120 + 18 * 40.f, artTop + 380, 1.3f);
             // The "beat" labels sit at the start of the first strip, the start of the second
             // strip, and 720 pixels past that.
             for (int b = 0; b < 3; ++b)
                 text.writeCentred(c, "beat", artLeft + 120 + b * 18 * 40.f, artTop + 450, 36, soft);
         }},
        {"CATCHING",
         {"Press the key just as the creature lands.", "Too early and it flinches; too late and it splats.",
          "In time, it bursts into sparkles."},
         [](Canvas& c, const TextWriter& text) {
             // The early miss: eyes shut and turned away.
             CreaturePose flinch;
             flinch.eyesClosed = true;
             flinch.turn = -0.3f;
             creatureAt(c, 1, artLeft + 200, artTop + 340, 200, flinch);
             text.writeCentred(c, "too early", artLeft + 200, artTop + 420, 44, rgb(200, 150, 30));
             creatureAt(c, 1, artLeft + 700, artTop + 340, 200);
             // Eight stars, one every pi/4, on an ellipse 170 by 150 round the catching creature.
             // Each is rotated by its own angle, and the colours alternate.
             for (int k = 0; k < 8; ++k) {
                 float a = k * pi / 4;
                 c.fill(starShape(artLeft + 700 + 170 * std::cos(a), artTop + 240 + 150 * std::sin(a), 28, 11, 5, a),
                        k % 2 ? rgb(255, 214, 96) : rgb(255, 250, 220));
             }
             text.writeCentred(c, "in time", artLeft + 700, artTop + 420, 44, rgb(60, 160, 90));
             CreaturePose splat;
             // The late miss: flattened and shaded darker, in a larger 280-pixel frame.
             splat.flatten = 0.45f;
             splat.shade = -0.2f;
             creatureAt(c, 1, artLeft + 1200, artTop + 340, 280, splat);
             text.writeCentred(c, "too late", artLeft + 1200, artTop + 420, 44, rgb(200, 70, 60));
         }},
        {"LAYERS OF MUSIC",
         {"Each route owns a stack of loops that start together", "at every measure. Catches bring the next loop up."},
         [](Canvas& c, const TextWriter& text) { layerChart(c, text, 0); }},
        {"GLITCHES",
         {"A miss shakes the music: a stutter, a wobble,", "a fade or a gate, for a moment, then back in step."},
         [](Canvas& c, const TextWriter& text) {
             // Each wave has its caption in a column of its own on the right, clear of the wave.
             const float waveWidth = 1300, captionLeft = artLeft + waveWidth + 60;
             // Twelve cycles across the wave's width.
             auto sine = [](float t) { return std::sin(2 * pi * 12 * t); };
             wave(c, artLeft, artTop + 120, waveWidth, 80, routeColour(2), sine);
             text.write(c, "in step", captionLeft, artTop + 120 + 40 * 0.36f, 40, soft);
             // The same wave with a stutter where the miss is: one short piece played over and over.
             wave(c, artLeft, artTop + 360, waveWidth, 80, routeColour(0), [sine](float t) {
                 // Between t 0.4 and 0.6, t wraps back every 0.025, so the first 0.3 cycle of that
                 // stretch plays eight times, 1.2 times louder.
                 bool stutter = t > 0.4f && t < 0.6f;
                 return stutter ? sine(0.4f + std::fmod(t - 0.4f, 0.025f)) * 1.2f : sine(t);
             });
             // A translucent red band from 0.37 to 0.63 of the width, a little wider than the
             // stutter's 0.4 to 0.6.
             c.fill(rectShape(artLeft + 0.37f * waveWidth, artTop + 250, 0.26f * waveWidth, 220), rgb(232, 78, 64, 40));
             text.write(c, "a miss", captionLeft, artTop + 360 + 40 * 0.36f, 40, rgb(170, 50, 40));
         }},
        {"THE GAUGES",
         {"Eleven segments per route show how well you keep it.",
          "Fill all four above level eight to reach the final stage."},
         [](Canvas& c, const TextWriter& text) {
             // Segments lit per route; route 3's gauge is full.
             const int filled[4] = {9, 10, 9, 11};
             for (int r = 0; r < 4; ++r) {
                 // A 2-by-2 grid, with columns 740 apart and rows 240 apart.
                 float left = artLeft + (r % 2) * 740.f, bottom = artTop + 200 + (r / 2) * 240.f;
                 gauge(c, r, left + 100, bottom, filled[r]);
                 // The 80-pixel creature stands in the 100 pixels left of its gauge, sharing its
                 // bottom.
                 creatureAt(c, r, left + 40, bottom, 80);
             }
             // The label starts 12 pixels into segment index 8 of the left-column gauges, above
             // the top row.
             text.write(c, "8", artLeft + 100 + 8 * 52 + 12, artTop + 40, 36, soft);
         }},
        {"THE FINAL STAGE",
         {"The world's break music takes over.", "Every catch now raises the level's score."},
         [](Canvas& c, const TextWriter& text) {
             // A ribbon 900 wide from artLeft + 200 is centred on artLeft + 650, as are the plate
             // and both texts.
             Shape ribbon = roundRectShape(artLeft + 200, artTop + 20, 900, 170, 60);
             c.fill(ribbon, rgb(200, 40, 70, 235));
             c.outline(ribbon, 8, rgb(255, 214, 96));
             text.writeCentred(c, "FINAL STAGE!", artLeft + 650, artTop + 145, 100, rgb(255, 246, 220));
             Shape plate = roundRectShape(artLeft + 400, artTop + 250, 500, 190, 44);
             c.fill(plate, rgb(30, 26, 48, 230));
             text.writeCentred(c, "1520", artLeft + 650, artTop + 380, 90, rgb(242, 242, 242));
             // Creatures in two columns 1100 apart and two rows 230 apart, either side of the
             // ribbon and plate.
             for (int r = 0; r < 4; ++r)
                 creatureAt(c, r, artLeft + 100 + (r % 2) * 1100.f, artTop + 200 + (r / 2) * 230.f, 130);
         }},
        {"FOUR WORLDS",
         {"Lagoon, dusk, dunes and frost: each world has", "its own board, tempo, loops and break music."},
         [](Canvas& c, const TextWriter& text) {
             const char* names[4] = {"LAGOON", "DUSK", "DUNES", "FROST"};
             for (int w = 0; w < 4; ++w) {
                 // Thumbs 410 wide (307.5 tall), 445 apart, leaving 35-pixel gaps; names are
                 // centred 205 in.
                 boardThumb(c, w, artLeft + w * 445.f, artTop + 20, 410);
                 text.writeCentred(c, names[w], artLeft + w * 445.f + 205, artTop + 390, 44, ink);
             }
         }},
        {"EXPLORE MODE",
         {"Finish a world to open it for exploring:", "no score, just time, and it grows harder every ten seconds."},
         [](Canvas& c, const TextWriter& text) {
             // A clock face of radius 170, with two hands from its centre.
             c.fill(ellipseShape(artLeft + 200, artTop + 210, 170, 170, 64), rgb(252, 250, 246));
             c.outline(ellipseShape(artLeft + 200, artTop + 210, 170, 170, 64), 10, ink);
             c.line({artLeft + 200, artTop + 210}, {artLeft + 200, artTop + 90}, 12, ink);
             c.line({artLeft + 200, artTop + 210}, {artLeft + 290, artTop + 250}, 12, ink);
             // Six bars, each 60 taller, from green to red by step / 5, labelled 0s to 50s.
             for (int step = 0; step < 6; ++step) {
                 float x = artLeft + 500 + step * 160.f, h = 60.f + step * 60;
                 c.fill(roundRectShape(x, artTop + 420 - h, 140, h, 8), mix(rgb(80, 180, 110), rgb(232, 78, 64), step / 5.f));
                 text.writeCentred(c, std::to_string(step * 10) + "s", x + 70, artTop + 470, 36, soft);
             }
         }},
        {"DRAWING THE CREATURES",
         {"Every creature is drawn by our own generator,", "frame by frame, squashing and stretching as it hops."},
         [](Canvas& c, const TextWriter&) {
             for (int r = 0; r < 4; ++r) {
                 // Route r uses its own animation r, so each row shows a different hop.
                 const ArtRow* rows = creatureRows[size_t(r)] + r * framesPerHop;
                 // Every second frame is drawn; f / 2 is the column, 175 pixels apart.
                 for (int f = 0; f < framesPerHop; f += 2) {
                     float w = rows[f].width * 1.05f, h = rows[f].height * 1.05f;
                     Canvas frame{int(w), int(h)};
                     CreaturePose pose;
                     pose.turn = 0.3f * std::sin(pi * f / 9);
                     drawCreature(frame, r, pose);
                     // Rows of creatures are 118 pixels apart, each standing on its own bottom
                     // line.
                     float x = artLeft + f / 2 * 175.f + 60, bottom = artTop + 120 + r * 118.f;
                     c.draw(frame, int(x - w / 2), int(bottom - h));
                 }
             }
         }},
        {"DRAWING THE BOARDS",
         {"One board per world, drawn once on a large canvas", "and cut to fit wide and square screens alike."},
         [](Canvas& c, const TextWriter& text) {
             // The frost board at 580 wide.
             boardThumb(c, 3, artLeft + 40, artTop + 20, 580);
             // The bands the wide variants keep of it.
             const float top = artTop + 20, scale = 580 / referenceCanvasWidth;
             // Variant 0 gets the thick gold outline and variant 1 the thinner white one.
             const ResolutionVariantRow &wide = resolutionVariants[0], &tall = resolutionVariants[1];
             c.outline(rectShape(artLeft + 40, top + wide.offset * scale, 580, wide.band * scale), 6, rgb(255, 214, 96));
             c.outline(rectShape(artLeft + 40, top + tall.offset * scale, 580, tall.band * scale), 4, rgb(255, 255, 255));
             text.write(c, "16:9", artLeft + 700, artTop + 180, 56, rgb(200, 150, 30));
             text.write(c, "16:10", artLeft + 700, artTop + 270, 56, ink);
             text.write(c, "4:3, the whole board", artLeft + 700, artTop + 360, 56, ink);
         }},
        {"MAKING THE SOUNDS",
         {"The loops, drones and touches come from our own", "synthesiser, written for this game."},
         [](Canvas& c, const TextWriter& text) {
             // Three shapes, each repeated its own number of times across the same width: a sine,
             // a falling ramp from 1 to -1, and a sine that dies away.
             const char* names[3] = {"drone", "loop", "touch"};
             const std::function<float(float)> shapes[3] = {
                 [](float t) { return std::sin(2 * pi * t); },
                 [](float t) { return 1 - 2 * t; },
                 [](float t) { return std::sin(2 * pi * t) * std::exp(-3 * t); },
             };
             const int cycles[3] = {4, 9, 6};
             for (int k = 0; k < 3; ++k) {
                 text.write(c, names[k], artLeft, artTop + 80 + k * 150.f, 44, ink);
                 // Copied so the lambda passed to wave can keep them by value.
                 auto shape = shapes[k];
                 int n = cycles[k];
                 // fmod(t * n, 1) runs the shape's 0..1 input n times over the wave; for the loop,
                 // n is 9.
                 wave(c, artLeft + 220, artTop + 65 + k * 150.f, 1240, 55, routeColour(k + 1),
                      [shape, n](float t) { return shape(std::fmod(t * n, 1.f)); });
             }
         }},
        {"TIMING",
         {"Everything on screen steps with the frame clock,", "so the game keeps time on slow and fast machines."},
         [](Canvas& c, const TextWriter& text) {
             // 24 frame blocks, and every sixth is a beat: raised 40, 160 tall, in the colour of
             // route f / 6 (0 to 3).
             for (int f = 0; f < 24; ++f) {
                 bool beat = f % 6 == 0;
                 c.fill(roundRectShape(artLeft + f * 60.f, artTop + 120 - (beat ? 40 : 0), 48, beat ? 160 : 120, 8),
                        beat ? routeColour(f / 6) : rgb(214, 206, 230));
             }
             text.write(c, "twelve frames a second; a beat every few frames", artLeft, artTop + 360, 44, soft);
         }},
        {"THE TUTORIAL",
         {"Four corners, four keys, one creature at a time:", "the tutorial walks through each before the music starts."},
         [](Canvas& c, const TextWriter& text) {
             // The tutorial order is routes 3, 0, 1, 2, and keys[k] is the key of route order[k].
             const char* keys[4] = {"D", "E", "P", "L"};
             const int order[4] = {3, 0, 1, 2};
             for (int k = 0; k < 4; ++k) {
                 float cx = artLeft + 180 + k * 360.f;
                 text.writeCentred(c, std::to_string(k + 1), cx, artTop + 60, 48, soft);
                 creatureAt(c, order[k], cx, artTop + 260, 170);
                 keyCap(c, text, cx, artTop + 370, 100, keys[k]);
             }
         }},
        {"KEYS",
         {"The keys can be changed in the bindings file", "next to the game, one line per route."},
         [](Canvas& c, const TextWriter& text) {
             Shape sheet = roundRectShape(artLeft + 60, artTop + 10, 700, 440, 20);
             c.fill(sheet, rgb(255, 255, 255));
             c.outline(sheet, 4, rgb(150, 140, 170));
             // One name and key per route, matching the keys of THE FOUR ROUTES.
             const char* lines[4] = {"CUBES E", "CITRUS P", "DODEC L", "PYRAM D"};
             for (int r = 0; r < 4; ++r) {
                 text.write(c, lines[r], artLeft + 120, artTop + 110 + r * 95.f, 56, routeColour(r));
                 creatureAt(c, r, artLeft + 900 + r * 150.f, artTop + 300, 120);
             }
             text.write(c, "bindings.txt", artLeft + 860, artTop + 420, 44, soft);
         }},
        {"TESTING",
         {"Much of the game runs without a screen in our tests:", "routes, creatures and scores play out in simulation."},
         [](Canvas& c, const TextWriter& text) {
             const char* checks[4] = {"routes", "creatures", "scores", "menus"};
             for (int k = 0; k < 4; ++k) {
                 float y = artTop + 60 + k * 105.f;
                 Shape box = roundRectShape(artLeft + 60, y, 70, 70, 10);
                 c.fill(box, rgb(255, 255, 255));
                 c.outline(box, 4, ink);
                 // Two strokes make the tick: a short one down, then a long one up to the right.
                 c.line({artLeft + 75, y + 38}, {artLeft + 92, y + 58}, 9, rgb(60, 160, 90));
                 c.line({artLeft + 92, y + 58}, {artLeft + 124, y + 10}, 9, rgb(60, 160, 90));
                 text.write(c, checks[k], artLeft + 170, y + 55, 52, ink);
             }
             // Route 3's animation 1 at natural size, right of the list.
             hopStrip(c, 3, 1, artLeft + 700, artTop + 380, 1.0f);
         }},
        {"THANK YOU",
         {"Thank you for playing.", "Press Left to go back through the book."},
         [](Canvas& c, const TextWriter&) {
             for (int r = 0; r < 4; ++r) {
                 CreaturePose pose;
                 // The turns alternate, -0.2 for even routes and 0.2 for odd ones.
                 pose.turn = 0.2f * (r % 2 ? 1 : -1);
                 creatureAt(c, r, artLeft + 200 + r * 380.f, artTop + 420, 300, pose);
             }
         }},
    };
    return all;
}

void arrow(Canvas& c, float x, float y, bool right)
{
    // The triangle's tip is 40 pixels toward the arrow's direction and its 80-pixel base 20 pixels
    // behind.
    float d = right ? 1.f : -1.f;
    c.fill(Shape{{x + d * 40, y}, {x - d * 20, y - 40}, {x - d * 20, y + 40}}, rgb(90, 70, 130));
}

Canvas pagePicture(const TextWriter& text, int page)
{
    const Page& slide = pages()[size_t(page)];
    // Each page is drawn at reference size, back to front: background, title, lines, picture, page
    // number, arrows, then the first page's extras.
    Canvas c(referenceCanvasPixelWidth, referenceCanvasPixelHeight);
    c.verticalGradient(0, referenceCanvasHeight, rgb(250, 246, 236), rgb(230, 222, 246));
    // A 10-pixel rule under the title, in a route colour that cycles with the page.
    c.fill(rectShape(0, 450, referenceCanvasWidth, 10), routeColour(page % 4));
    text.write(c, slide.title, 140, 420, 96, rgb(44, 34, 70));
    float y = page == 0 ? 620 : 550;   // the first page keeps its top right for the reset box
    for (const char* line : slide.lines) {
        text.write(c, line, 150, y, 50, ink);
        // Lines are 66 pixels apart.
        y += 66;
    }
    slide.picture(c, text);
    // One-based page number, centred at x 1024.
    text.writeCentred(c, std::to_string(page + 1) + " / " + std::to_string(makingOfPageCount), 1024, 1290, 48, soft);
    // The left arrow is left off the first page and the right arrow off the last.
    if (page > 0) {
        arrow(c, 120, 1272, false);
        text.write(c, "Left", 180, 1290, 44, rgb(90, 70, 130));
    }
    if (page < makingOfPageCount - 1) {
        arrow(c, 1928, 1272, true);
        // "Right" is right-aligned to end at 1868, 60 pixels left of its arrow, mirroring "Left"
        // 60 pixels right of the other arrow.
        text.write(c, "Right", 1868 - text.width("Right", 44), 1290, 44, rgb(90, 70, 130));
    }
    if (page == 0) {
        // The reset box the pointer can click, and the sound switch's tile.
        const ReferenceBox& reset = resetRecordsBox;
        // The label ends 19 pixels left of the box.
        text.write(c, "reset records", reset.left - 19 - text.width("reset records", 40), reset.top + 30, 40,
                   rgb(120, 30, 40));
        Shape box = rectShape(reset.left, reset.top, reset.width, reset.height);
        c.fill(box, rgb(255, 255, 255));
        c.outline(box, 4, rgb(160, 40, 50));
        // The cross is inset 9 pixels from the sides and 8 from the top and bottom.
        const float inset = 9, right = reset.left + reset.width - inset, bottom = reset.top + reset.height - 8;
        c.line({reset.left + inset, reset.top + 8}, {right, bottom}, 3, rgb(160, 40, 50));
        c.line({right, reset.top + 8}, {reset.left + inset, bottom}, 3, rgb(160, 40, 50));
        // The speaker icon's top left sits at volumeIconAt and it is 120 pixels
        // at the window's height scale, so its middle moves with the screen's
        // shape: the tile is centred where it falls on 16:9 screens (3/4 of
        // the icon's size there) and is wide enough to hold it from 21:9 to 5:4.
        const float tileMiddleX = volumeIconAt.x + 45, tileMiddleY = volumeIconAt.y + 45;
        // 180 pixels square, reaching 90 from the middle each way.
        Shape tile = roundRectShape(tileMiddleX - 90, tileMiddleY - 90, 180, 180, 32);
        c.fill(tile, rgb(255, 255, 255, 170));
        c.outline(tile, 3, rgb(190, 180, 210));
        // The caption uses a fixed y of 1130, independent of volumeIconAt.
        text.writeCentred(c, "sound", tileMiddleX, 1130, 44, ink);
    }
    return c;
}

} // namespace

// Files are numbered from 0 (mof0.jpg), one below the number printed on the page.
void writeMakingOf(FolderOutput& out, const TextWriter& text)
{
    for (int page = 0; page < makingOfPageCount; ++page)
        out.save(pagePicture(text, page), "mof" + std::to_string(page) + ".jpg");
}
