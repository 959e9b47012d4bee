/*
 * Answers which menu target the pointer is on, from the pointer, the window size and per-track
 * progress alone. Each test turns reference-canvas numbers from menu_layout.h into window pixels,
 * through referenceToWindowX/Y, the board fit for the level panel or the making-of page's picture
 * fit, and then compares the pointer with them. Vertical tests pass y through keepOffEdges first,
 * and the world-list tests let a margin override the row its band found. Nothing here keeps state,
 * so calls may come in any order.
 */
#include "ui/menu_hit_tests.h"
#include "base/world_tables.h"
#include "board/board_fit.h"
#include "ui/menu_choices.h"
#include "ui/menu_layout.h"

#include <algorithm>
#include <cstddef>

// The pointer on the very top or bottom row would divide by zero below.
static float keepOffEdges(float y, float height)
{
    if (y == 0.0f) return 1.0f;
    if (y == height) return height - 1.0f;
    return y;
}

// Bands exclude their lower and include their upper reference bound.
static bool inBand(float y, float height, float lower, float upper)
{
    return y > referenceToWindowY(lower, height) && y <= referenceToWindowY(upper, height);
}

static bool completed(const std::vector<float>& progress, int track)
{
    // A track out of range counts as not completed, and completion needs progress of exactly 1.
    return track >= 0 && track < static_cast<int>(progress.size()) && progress[track] == 1.0f;
}

int sideOfWindow(float x, float y, float height, float aspectRatio)
{
    y = keepOffEdges(y, height);
    const float a = x / y;
    const float b = x / (height - y);
    const float r = aspectRatio;
    // Example: height 1000, aspect 1.6, pointer (800, 900) gives a ≈ 0.89 and b = 8, so a < r < b
    // and the answer is SideBottom.
    if (r < a && r < b) return SideRight;
    if (a < r && b < r) return SideLeft;
    if (a < r && b > r) return SideBottom;
    return NoSideAtPointer;
}

float panelToWindowX(float x, float width, float height)
{
    const BoardFit fit = fitBoard(width, height);
    return fit.left + referenceToWindowX(x, fit.width);
}

float exploreColumnLeft(float width, float height, float pictureWidth)
{
    const float s = height / referenceCanvasHeight;
    const float paperLeft = referenceToWindowX(exploreBackStrip, width);
    // Centres the scaled picture between the paper's left edge and the window's right edge.
    const float centred = (paperLeft + width - pictureWidth * s) / 2.0f;
    // A few pixels of the list's own clear of each margin.
    const float clear = 8;
    const float mostLeft = referenceToWindowX(exploreListMargins.right, width) - (exploreRowBoxes.right + clear) * s;
    const float leastLeft = referenceToWindowX(exploreListMargins.left, width) - (exploreRowBoxes.left - clear) * s;
    // The left bound is applied last, so it wins when a narrow window makes the two bounds cross.
    return std::max(std::min(centred, mostLeft), leastLeft);
}

int panelButtonAt(float x, float y, float width, float height)
{
    y = keepOffEdges(y, height);
    for (std::size_t i = 0; i < panelButtons.size(); ++i) {
        const ReferenceBox& b = panelButtons[i];
        // Unlike inBand, all four edges are exclusive here.
        if (y > referenceToWindowY(b.top, height) && y < referenceToWindowY(b.top + b.height, height) &&
            x > panelToWindowX(b.left, width, height) && x < panelToWindowX(b.right(), width, height))
            return static_cast<int>(i) + PanelLeftButton;   // in the order of PanelButton
    }
    return NoPanelButton;
}

int exploreListItemAt(float x, float y, float width, float height, const std::vector<float>& progress)
{
    y = keepOffEdges(y, height);
    int item = ListNothing;
    for (std::size_t row = 0; row + 1 < exploreListEdges.size(); ++row)
        if (inBand(y, height, exploreListEdges[row], exploreListEdges[row + 1])) item = rowWorld[row];
    // The left margin replaces the row but does not return; it lies outside 0 to 3, so the lock
    // test below cannot turn it into ListLockedWorld.
    if (x <= referenceToWindowX(exploreListMargins.left, width)) item = ListLeftMargin;
    if (x >= referenceToWindowX(exploreListMargins.right, width)) return ListRightMargin;
    // rowWorld gives the world, worldTrack its track, and progress is indexed by track.
    if (item >= 0 && item <= 3 && !completed(progress, worldTrack[item])) return ListLockedWorld;
    return item;
}

int normalListItemAt(float x, float y, float width, float height)
{
    y = keepOffEdges(y, height);
    int item = ListNothing;
    // Band 0 is the tutorial row, so the world rows read the edges shifted by one.
    if (inBand(y, height, normalListEdges[0], normalListEdges[1])) item = ListTutorialRow;
    for (std::size_t row = 0; row + 2 < normalListEdges.size(); ++row)
        if (inBand(y, height, normalListEdges[row + 1], normalListEdges[row + 2])) item = rowWorld[row];
    if (x <= referenceToWindowX(normalListMargins.left, width)) item = ListLeftMargin;
    // If both margins match, the right one wins because it comes last.
    if (x >= referenceToWindowX(normalListMargins.right, width)) item = ListRightMargin;
    return item;
}

int nextCompletedRow(const std::vector<float>& progress, int from, bool forward)
{
    // With progress {1, 0, 1, 0}, from 0 forward returns 2, and from 2 forward returns 2 because
    // no later row is complete.
    if (forward) {
        for (int row = from + 1; row <= 3; ++row)
            if (completed(progress, row)) return row;
    } else {
        for (int row = from - 1; row >= 0; --row)
            if (completed(progress, row)) return row;
    }
    return from;
}

bool noRowCompleted(const std::vector<float>& progress)
{
    for (int row = 0; row < 4; ++row)
        if (completed(progress, row)) return false;
    return true;
}

PictureFit makingOfPageFit(float width, float height)
{
    return fitPicture(width, height, makingOfBandTop, makingOfBandBottom);
}

int makingOfTurnAt(float x, float width, float height)
{
    const PictureFit page = makingOfPageFit(width, height);
    const float pageWidth = referenceCanvasWidth * page.scale;
    // Example: a page with left 100 and width 1000 turns forward right of 950 and back left of
    // 250.
    if (x > page.left + 0.85f * pageWidth) return 1;
    if (x < page.left + 0.15f * pageWidth) return -1;
    return 0;
}

bool resetRecordsBoxAt(float x, float y, float width, float height)
{
    const PictureFit page = makingOfPageFit(width, height);
    const ReferenceBox& box = resetRecordsBox;
    const float left = page.left + box.left * page.scale, top = page.top + box.top * page.scale;
    // Left and top edges in, right and bottom out, as a rectangle's contains.
    return x >= left && x < left + box.width * page.scale && y >= top && y < top + box.height * page.scale;
}
