// graphs/Atlas/<route>_<picture>.png: one sheet per creature animation, every
// frame drawn in its row's rectangle, transparent around them.
#include "board/anim_tables.h"
#include "board/art_rows.h"
#include "board/ending_kinds.h"
#include "board/route_tables.h"
#include "tools/pictures/creature_look.h"
#include "tools/pictures/palette.h"
#include "tools/pictures/picture_folders.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

constexpr float pi = 3.14159265358979f;

// Each hop moves in its own way: sway, spin forward, spin back or wobble.
CreaturePose hopPose(int animation, int frame)
{
    CreaturePose pose;
    // t runs from 0 on the first frame to 1 on the last, so each motion's curve completes on the
    // final frame: motion 0 sways back to 0, and motion 1 ends a full turn round.
    float t = frame / float(framesPerHop - 1);
    switch (animation % 4) {
    case 0: pose.turn = 0.25f * std::sin(pi * t); break;
    case 1: pose.turn = 2 * pi * t; break;
    case 2: pose.turn = -pi * t; break;
    default: pose.turn = 0.45f * std::sin(2 * pi * t); break;
    }
    // Five shade levels from 0 to 0.16, cycling independently of the four motions.
    pose.shade = 0.04f * (animation % 5);
    pose.eyesClosed = frame == 0;   // the blink of the take-off; the landing's is the ending's
    return pose;
}

void drawSparkles(Canvas& frame, float progress, int ending)
{
    float cx = frame.width() / 2.f, cy = frame.height() * 0.55f;
    // Stars sit on a ring that grows from 15% to 50% of the shorter side while they shrink and the
    // glow's alpha falls from 200 to 0; the ending number shifts their angles so different endings
    // differ.
    float reach = std::min(frame.width(), frame.height()) * (0.15f + 0.35f * progress);
    float size = std::min(frame.width(), frame.height()) * 0.11f * (1.1f - 0.6f * progress);
    frame.glow(cx, cy, reach * 1.1f, rgb(255, 250, 200, int(200 * (1 - progress))));
    for (int i = 0; i < 7; ++i) {
        float a = 2 * pi * i / 7 + ending * 0.4f + progress;
        frame.fill(starShape(cx + reach * std::cos(a), cy + reach * std::sin(a), size, size * 0.4f, 4, a),
                   i % 2 ? rgb(255, 255, 255) : rgb(255, 226, 90));
    }
}

void drawSplat(Canvas& frame, int route, float progress, bool fading)
{
    Rgba colour = darker(routeColour(route), 0.1f);
    colour.a = fading ? 1 - 0.9f * progress : 1;
    float w = frame.width(), h = frame.height();
    float spread = 0.6f + 0.35f * progress;
    float height = h * (fading ? 0.22f : 0.4f * (1 - 0.5f * progress)) + 2;
    frame.fill(ellipseShape(w / 2, h - 3 - height / 2, (w / 2 - 3) * spread, height / 2, 40), colour);
    // Seeded only from route and fading, so every frame of one sheet draws its drop offsets from
    // the same seed.
    ArtRandom drops(unsigned(route * 31 + (fading ? 7 : 3)));
    for (int i = 0; i < 6; ++i) {
        float side = (i % 2 ? 1.f : -1.f);
        float dx = side * (w / 2 - 6) * drops.range(0.5f, 1.f) * spread;
        float dy = -height * drops.range(0.4f, 1.6f) * (0.4f + progress);
        float r = std::max(1.5f, std::min(w, h) * drops.range(0.03f, 0.07f));
        frame.fill(ellipseShape(w / 2 + dx, h - 3 - height / 2 + dy, r, r, 12), colour);
    }
    Rgba eyes = rgb(25, 20, 30, int(255 * colour.a));
    float ey = h - 3 - height / 2, ex = w * 0.12f * spread;
    // Each eye is an X of two crossed strokes.
    frame.line({w / 2 - ex - 3, ey - 3}, {w / 2 - ex + 3, ey + 3}, 2, eyes);
    frame.line({w / 2 - ex - 3, ey + 3}, {w / 2 - ex + 3, ey - 3}, 2, eyes);
    frame.line({w / 2 + ex - 3, ey - 3}, {w / 2 + ex + 3, ey + 3}, 2, eyes);
    frame.line({w / 2 + ex - 3, ey + 3}, {w / 2 + ex + 3, ey - 3}, 2, eyes);
}

void drawEndingFrame(Canvas& frame, int route, int ending, int stored)
{
    // Stored frames start with specialLeadIn frames of the landing pose; playing counts the rest,
    // and progress runs from 0 to 1 over them, or stays 1 when only one frame plays.
    int playing = specialStoredFrames[route][ending] - specialLeadIn;
    if (stored < specialLeadIn) {   // the hop's landing pose, held until the ending starts
        drawCreature(frame, route, CreaturePose{});
        return;
    }
    float progress = playing > 1 ? (stored - specialLeadIn) / float(playing - 1) : 1;
    CreaturePose pose;
    switch (endingKind(route, ending)) {
    case EndingKind::InTime:
        pose.fill = 0.65f;
        pose.shade = 0.5f;
        pose.turn = 0.3f * std::sin(pi * 4 * progress);
        pose.alpha = 1 - 0.7f * progress;
        drawSparkles(frame, progress, ending);
        drawCreature(frame, route, pose);
        break;
    case EndingKind::Early:   // flinches and shrinks away
        pose.fill = 1 - 0.55f * progress;
        pose.shade = -0.6f;
        // The sign alternates with the frame's parity, a shiver that dies down as progress reaches
        // 1.
        pose.turn = ((stored % 2) ? 0.12f : -0.12f) * (1 - progress);
        pose.eyesClosed = true;
        drawCreature(frame, route, pose);
        break;
    case EndingKind::Late:
        drawSplat(frame, route, progress, false);
        break;
    case EndingKind::Landed: {
        // Still coming down, then touching its pad and whole on it over the
        // frames a grab is in time, then a splat: the picture says when to press.
        const int fromLanding = stored - specialLeadIn;
        // Frames are counted from the end of the lead-in: up to inTimeLastFrame the creature is
        // whole, with the blink on inTimeFirstFrame. Later frames are the fading splat, with their
        // own progress from 0 to 1.
        if (fromLanding <= inTimeLastFrame) {
            pose.eyesClosed = fromLanding == inTimeFirstFrame;   // the landing blink
            drawCreature(frame, route, pose);
        } else {
            const int splatFrames = playing - inTimeLastFrame - 1;
            drawSplat(frame, route, splatFrames > 1 ? (fromLanding - inTimeLastFrame - 1) / float(splatFrames - 1) : 1,
                      true);
        }
        break;
    }
    }
}

template <typename DrawFrame>
Canvas sheetOf(const ArtRow* rows, int count, DrawFrame drawFrame)
{
    // The sheet is just big enough for every row rectangle, and at least 1 by 1; each frame is
    // drawn on its own transparent canvas and then blended in at its rectangle.
    int width = 1, height = 1;
    for (int i = 0; i < count; ++i) {
        width = std::max(width, rows[i].left + rows[i].width);
        height = std::max(height, rows[i].top + rows[i].height);
    }
    Canvas sheet(width, height);
    for (int i = 0; i < count; ++i) {
        Canvas frame(rows[i].width, rows[i].height);
        drawFrame(frame, i);
        sheet.draw(frame, rows[i].left, rows[i].top);
    }
    return sheet;
}

} // namespace

void writeCreatureSheets(FolderOutput& out)
{
    // Hop sheets take framesPerHop consecutive rows each, and ending sheets start at
    // specialFirstRow. Files are named route_index, with ending indices following the hop ones, so
    // with 3 hops ending 0 of route r is r_3.
    for (int r = 0; r < 4; ++r) {
        const ArtRow* rows = creatureRows[r];
        for (int a = 0; a < normalCount[r]; ++a) {
            Canvas sheet = sheetOf(rows + a * framesPerHop, framesPerHop, [&](Canvas& frame, int f) {
                drawCreature(frame, r, hopPose(a, f));
            });
            out.save(sheet, std::to_string(r) + "_" + std::to_string(a) + ".png");
        }
        for (int s = 0; s < specialCount; ++s) {
            Canvas sheet = sheetOf(rows + specialFirstRow[r][s], specialStoredFrames[r][s],
                                   [&](Canvas& frame, int f) { drawEndingFrame(frame, r, s, f); });
            out.save(sheet, std::to_string(r) + "_" + std::to_string(normalCount[r] + s) + ".png");
        }
    }
}
