#pragma once
// Which part of the window the pointer is on. Pure functions of the pointer,
// the window size and the per-track progress, so the menus can be checked
// without a window; the Interface's hit tests call them with its own numbers.
#include "board/board_fit.h"

#include <vector>

// Main menu: the two diagonals cut the window into four triangles; the answer
// is a MenuSide (ui/menu_choices.h): 1 right, 3 left, 2 bottom, -1 top (or
// exactly on a diagonal).
int sideOfWindow(float x, float y, float height, float aspectRatio);
// Window x of a reference x of the pause and results panel, which is laid over
// the board: across the window, or across the board on windows wider than it.
float panelToWindowX(float x, float width, float height);
// Window x of the explore list picture's left edge while the panel rests: the
// list is centred on the paper right of the back strip, and kept between the
// back margins where they leave room for its row boxes.
float exploreColumnLeft(float width, float height, float pictureWidth);
// Pause and results panel, a PanelButton: 1 the left button, 2 the right button, 0 elsewhere.
int panelButtonAt(float x, float y, float width, float height);
// World lists: the world of the row, or a WorldListItem. Explore list: -2 when
// that world is not completed, 5 the left margin, 6 the right margin, -1 nothing.
int exploreListItemAt(float x, float y, float width, float height, const std::vector<float>& progress);
// Normal world list: the world of the row, 8 the tutorial row, 5 / 6 the margins, -1 nothing.
int normalListItemAt(float x, float y, float width, float height);
// Next completed row (track) before or after `from`; `from` itself when there is none.
int nextCompletedRow(const std::vector<float>& progress, int from, bool forward);
// True when no world is completed, so explore mode is locked.
bool noRowCompleted(const std::vector<float>& progress);

// Where a making-of page stands: wide screens see it whole across, narrower
// ones all its rows from makingOfBandTop to makingOfBandBottom.
PictureFit makingOfPageFit(float width, float height);
// Making-of: +1 turns forward (the page's right 15 % and the side beyond it),
// -1 back (its left 15 % and the side beyond it), 0 neither.
int makingOfTurnAt(float x, float width, float height);
// True on the first page's reset box, where the page shows it.
bool resetRecordsBoxAt(float x, float y, float width, float height);
