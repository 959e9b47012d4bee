/*
 * Paints one world's decoration onto the reference board. drawWorldMotif builds a FreeGround for
 * the world, seeds an ArtRandom from the world number and picks one of four painters from the
 * world's low two bits. Each painter calls scatter, which draws a radius and a position, asks
 * FreeGround whether the square around that point is clear, reserves it with take, then draws.
 * FreeGround's placed list is the state they all share: the keycaps are reserved at construction
 * and every drawn motif adds its square, so a later motif never overlaps an earlier one.
 */
#include "tools/pictures/world_motifs.h"

#include "board/board_obstacles.h"
#include "board/keycap_layout.h"
#include "board/resolution_variants.h"
#include "board/tutorial_layout.h"
#include "tools/pictures/palette.h"

#include <cmath>
#include <vector>

namespace {

constexpr float pi = 3.14159265358979f;

// Where decoration may go: clear of the board's furniture and of the island.
class FreeGround {
public:
    // Keycap boxes are reserved with a 10-pixel margin before anything is scattered.
    explicit FreeGround(int world) : obstacles(boardObstacles(world))
    {
        // The keycaps the game draws on the board stand on plain ground.
        for (const ReferenceBox& cap : boardKeycaps) placed.push_back(cap.grown(10));
        for (const ReferenceBox& cap : tutorialKeycaps) placed.push_back(cap.grown(10));
    }
    bool clear(float cx, float cy, float rx, float ry) const
    {
        // The tested area is the rectangle of half-widths rx and ry around the centre.
        const ReferenceBox rect = ReferenceBox{cx - rx, cy - ry, 2 * rx, 2 * ry};
        // Keeps every motif at least 8 pixels inside the edges of the reference canvas.
        if (rect.left < 8 || rect.top < 8 || rect.right() > referenceCanvasWidth - 8 || rect.bottom() > referenceCanvasHeight - 8)
            return false;
        // Nothing straddles a row where some window shape cuts the board.
        for (const ResolutionVariantRow& v : resolutionVariants)
            for (float cut : {float(v.offset), float(v.offset + v.band)})
                if (rect.top < cut && rect.bottom() > cut) return false;
        // The island is treated as an ellipse centred on (1024, 690) with radii 620 and 370,
        // widened by the motif's half-size. With rx 20 at y 690, x 1600 gives 576/640 = 0.9, which
        // falls inside and is refused, while x 1700 gives 1.056, which is clear.
        const float ix = (cx - 1024) / (620 + rx), iy = (cy - 690) / (370 + ry);
        if (ix * ix + iy * iy < 1) return false;
        for (const BoardObstacle& obstacle : obstacles)
            if (obstacle.rect.grown(14).overlaps(rect)) return false;
        for (const ReferenceBox& taken : placed)
            if (taken.overlaps(rect)) return false;
        return true;
    }
    // Reserves space without checking it, which lets a caller claim ground that clear would
    // refuse.
    void take(float cx, float cy, float rx, float ry) { placed.push_back({cx - rx, cy - ry, 2 * rx, 2 * ry}); }

private:
    std::vector<BoardObstacle> obstacles;
    std::vector<ReferenceBox> placed;
};

// Scatters `count` things of radius low..high on free ground; draw(x, y, r) paints one.
template <typename Draw>
void scatter(FreeGround& ground, ArtRandom& random, int count, float low, float high, Draw draw)
{
    // The cap on tries is 60 times the number still to place, and it shrinks with each success. On
    // crowded ground fewer motifs than asked may be drawn.
    for (int tries = 0; count > 0 && tries < count * 60; ++tries) {
        // Each try consumes three draws, radius first and then x and y, so any change to this
        // order changes every picture.
        const float r = random.range(low, high);
        const float x = random.range(0, referenceCanvasWidth), y = random.range(0, referenceCanvasHeight);
        if (!ground.clear(x, y, r, r)) continue;
        ground.take(x, y, r, r);
        draw(x, y, r);
        --count;
    }
}

void lagoon(Canvas& board, FreeGround& ground, ArtRandom& random)
{
    const Rgba foam = rgb(200, 246, 236), deep = rgb(20, 80, 96);
    // Rows of little waves, two or three crests each.
    scatter(ground, random, 34, 40, 70, [&](float x, float y, float r) {
        // Wider waves get three crests: r 60 gives three crests 40 pixels wide, and r 50 gives two
        // crests 50 pixels wide.
        const int crests = r > 55 ? 3 : 2;
        const float crest = 2 * r / crests;
        for (int c = 0; c < crests; ++c) {
            Point previous{};
            for (int k = 0; k <= 12; ++k) {
                const float a = pi * k / 12;
                // Each crest is a half sine arch 0.35 of its width tall, traced in 12 segments.
                Point p{x - r + crest * (c + k / 12.f), y - std::sin(a) * crest * 0.35f};
                if (k > 0) board.line(previous, p, 7, withAlpha(foam, 0.55f));
                previous = p;
            }
        }
        board.line({x - r, y + 10}, {x + r, y + 10}, 4, withAlpha(deep, 0.35f));
    });
    // Bubbles rising, with a shine.
    scatter(ground, random, 70, 8, 26, [&](float x, float y, float r) {
        // The bubble's rim is at least 2 pixels thick, or 18% of its radius when that is larger.
        board.outline(ellipseShape(x, y, r, r, 32), std::max(2.f, r * 0.18f), withAlpha(foam, 0.7f));
        board.fill(ellipseShape(x, y, r, r, 32), withAlpha(foam, 0.12f));
        board.fill(ellipseShape(x - r * 0.35f, y - r * 0.35f, r * 0.25f, r * 0.18f, 16), withAlpha(rgb(255, 255, 255), 0.8f));
    });
}

void dusk(Canvas& board, FreeGround& ground, ArtRandom& random)
{
    // The moon, a crescent with its glow, in the first free place high on the
    // right, beside the tutorial's words (this is the tutorial's world).
    const Rgba moon = rgb(255, 238, 180);
    const float radius = 56;
    // Reserves the tutorial step box first, so the moon and stars stay off the words.
    ground.take(tutorialStepBox.left + tutorialStepBox.width / 2, tutorialStepBox.top + tutorialStepBox.height / 2,
                tutorialStepBox.width / 2, tutorialStepBox.height / 2);
    bool risen = false;
    // Scans rows downward from y 240 and each row leftward from x 1720 in steps of 4 pixels, and
    // stops both loops at the first clear spot. If no spot is clear, no moon is drawn.
    for (float y = 240; y < 700 && !risen; y += 4) {
        for (float x = 1720; x > 1100 && !risen; x -= 4) {
            if (!ground.clear(x, y, radius + 12, radius + 12)) continue;
            ground.take(x, y, radius + 12, radius + 12);
            risen = true;
            board.glow(x, y, radius * 1.6f, withAlpha(moon, 0.35f));
            board.fill(ellipseShape(x, y, radius, radius, 72), moon);
            // A disc offset up and to the right is painted over the moon, leaving only a crescent
            // showing.
            board.fill(ellipseShape(x + radius * 0.45f, y - radius * 0.2f, radius * 0.85f, radius * 0.85f, 72), rgb(44, 26, 78));
            board.fill(ellipseShape(x - radius * 0.55f, y + radius * 0.2f, radius * 0.12f, radius * 0.12f, 24),
                       withAlpha(rgb(220, 190, 120), 0.6f));
        }
    }
    // Stars: a few large five-pointed ones with a glow, many small twinkles.
    scatter(ground, random, 26, 14, 30, [&](float x, float y, float r) {
        board.glow(x, y, r * 2.2f, withAlpha(moon, 0.3f));
        // The random rotation uses the same generator as scatter, so it moves every later position
        // too.
        board.fill(starShape(x, y, r, r * 0.42f, 5, random.range(0, pi)), withAlpha(moon, 0.95f));
    });
    scatter(ground, random, 90, 4, 9, [&](float x, float y, float r) {
        board.fill(starShape(x, y, r * 1.6f, r * 0.3f, 4, 0), withAlpha(rgb(255, 250, 230), 0.85f));
    });
}

void dunes(Canvas& board, FreeGround& ground, ArtRandom& random)
{
    // Sand ridges: a lit crest over a shaded face, curving across free ground.
    const Rgba crest = rgb(255, 226, 160), shade = rgb(140, 78, 36);
    scatter(ground, random, 26, 70, 130, [&](float x, float y, float r) {
        // The lean is drawn from the shared generator inside the painter, so it shifts every later
        // placement.
        const float lean = random.range(-0.25f, 0.25f);
        Shape ridge, face;
        for (int k = 0; k <= 24; ++k) {
            const float t = k / 24.f;
            // A sine arch 0.32 r tall, tilted by the lean by up to 0.125 r at either end.
            ridge.push_back({x - r + 2 * r * t, y - std::sin(pi * t) * r * 0.32f + lean * (t - 0.5f) * r});
        }
        face = ridge;
        // Adds the lower edge, traced backwards from the ridge's end, so that face closes into one
        // polygon.
        for (int k = 24; k >= 0; --k) {
            const float t = k / 24.f;
            face.push_back({x - r + 2 * r * t, y + r * 0.18f - std::sin(pi * t) * r * 0.1f});
        }
        board.fill(face, withAlpha(shade, 0.55f));
        // The crest is drawn after the shaded face so that it sits on top.
        for (size_t k = 1; k < ridge.size(); ++k) board.line(ridge[k - 1], ridge[k], 8, withAlpha(crest, 0.9f));
    });
    // Ripples in the sand.
    scatter(ground, random, 40, 24, 40, [&](float x, float y, float r) {
        for (int i = 0; i < 3; ++i) {
            // Three chevrons, at offsets of -0.35 r, 0 and 0.35 r.
            const float dy = (i - 1) * r * 0.35f;
            board.line({x - r, y + dy + r * 0.1f}, {x, y + dy - r * 0.08f}, 3, withAlpha(crest, 0.45f));
            board.line({x, y + dy - r * 0.08f}, {x + r, y + dy + r * 0.1f}, 3, withAlpha(crest, 0.45f));
        }
    });
}

void frost(Canvas& board, FreeGround& ground, ArtRandom& random)
{
    const Rgba ice = rgb(200, 232, 255), snow = rgb(250, 252, 255);
    // Ice: clusters of pointed crystals standing up from the ground.
    scatter(ground, random, 16, 50, 80, [&](float x, float y, float r) {
        for (int i = -2; i <= 2; ++i) {
            // Five shards with the tallest in the middle: at r 60 their heights are 42, 60, 78, 60
            // and 42.
            const float h = r * (1.3f - 0.3f * std::abs(i)), w = r * 0.22f, bx = x + i * r * 0.3f, by = y + r * 0.6f;
            Shape shard{{bx - w, by}, {bx - w * 0.6f, by - h * 0.7f}, {bx, by - h}, {bx + w * 0.6f, by - h * 0.7f}, {bx + w, by}};
            board.fill(shard, withAlpha(ice, 0.75f));
            board.line({bx, by - h}, {bx, by}, 2, withAlpha(snow, 0.8f));
        }
        // A snow drift along the shards' bases, which sit at y + 0.6 r.
        board.fill(ellipseShape(x, y + r * 0.62f, r * 0.85f, r * 0.14f, 32), withAlpha(snow, 0.85f));
    });
    // Snowflakes: six arms with little branches.
    scatter(ground, random, 60, 10, 28, [&](float x, float y, float r) {
        for (int arm = 0; arm < 6; ++arm) {
            const float a = arm * pi / 3;
            const Point tip{x + r * std::cos(a), y + r * std::sin(a)};
            board.line({x, y}, tip, std::max(2.f, r * 0.12f), withAlpha(snow, 0.9f));
            const Point mid{x + r * 0.6f * std::cos(a), y + r * 0.6f * std::sin(a)};
            for (int side = -1; side <= 1; side += 2) {
                // Two branches per arm, at ±0.7 radians from the arm, starting 0.6 of the way out.
                const float b = a + side * 0.7f;
                board.line(mid, {mid.x + r * 0.3f * std::cos(b), mid.y + r * 0.3f * std::sin(b)}, std::max(1.5f, r * 0.08f),
                           withAlpha(snow, 0.9f));
            }
        }
    });
}

} // namespace

void drawWorldMotif(Canvas& board, int world)
{
    FreeGround ground(world);
    // The same world number always gives the same seed, here world * 31 + 7.
    ArtRandom random(unsigned(world * 31 + 7));
    // Only the low two bits choose the painter, so world 5 gets dusk like world 1.
    switch (world & 3) {
    case 0: lagoon(board, ground, random); break;
    case 1: dusk(board, ground, random); break;
    case 2: dunes(board, ground, random); break;
    default: frost(board, ground, random); break;
    }
}
