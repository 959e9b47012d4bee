#pragma once
// Where each label picture sits on the reference canvas, and the rows
// of the world lists on the side panels (reference units, scaled by uiScale).
#include "ui/menu_layout.h"

#include <array>

// The left button's word, centred on the button (see panelButtonWordWidth).
constexpr float panelButtonWordAnchor = panelButtons[0].left + panelButtons[0].width / 2 - panelButtonWordWidth / 2;

constexpr std::array<ReferencePoint, 18> labelAnchors = {{
    {635, 72}, {1476, 666}, {800, 1226}, {76, 666}, {listColumnInset, normalListTop}, {listColumnInset, exploreListTop},
    {1840, 580}, {0, 620}, {panelButtonWordAnchor, 202}, {856, 184}, {1476, 192}, {panelButtonWordAnchor, 202},
    {658, 190}, {1476, 192}, {675, 394}, {785, 189}, {666, 407},
    {panelTextBox.left + panelTextBox.width / 2 - resultsKeysWidth / 2, resultsKeysTop},
}};

// Per track (row of the list from the top).
constexpr std::array<ReferencePoint, 4> dotsRows = {{{660, 816}, {660, 938}, {660, 1060}, {660, 1181}}};
// Menu creature beside a row; entry 4 is a resting place, 8 the tutorial row (left column only).
constexpr std::array<ReferencePoint, 5> creatureLeftRows = {{{-85, 796}, {-85, 919}, {-85, 1037}, {-85, 1159}, {0, 0}}};
constexpr ReferencePoint creatureTutorialRow = {-85, 668};
constexpr std::array<ReferencePoint, 5> creatureRightRows = {{{630, 770}, {630, 891}, {630, 1009}, {630, 1131}, {100, 767}}};
