#pragma once
// Where each label picture sits on the reference canvas, and the rows
// of the world lists on the side panels (reference units, scaled by uiScale).
#include "ui/menu_layout.h"

#include <array>

constexpr std::array<ReferencePoint, 17> labelAnchors = {{
    {635, 72}, {1476, 666}, {800, 1226}, {76, 666}, {listColumnInset, normalListTop}, {listColumnInset, exploreListTop},
    {1840, 580}, {0, 620}, {347, 202}, {856, 184}, {1476, 192}, {347, 202},
    {658, 190}, {1476, 192}, {675, 394}, {785, 189}, {666, 407},
}};

// Per track (row of the list from the top).
constexpr std::array<ReferencePoint, 4> dotsRows = {{{533, 816}, {533, 938}, {533, 1060}, {533, 1181}}};
constexpr std::array<ReferencePoint, 4> scoreRows = {{{1456, 786}, {1456, 908}, {1456, 1031}, {1456, 1152}}};
// The best time of an explore row is centred on its x, like the column's heading.
constexpr std::array<ReferencePoint, 4> timeRows = {{{140, 767}, {140, 888}, {140, 1011}, {140, 1130}}};
// Menu creature beside a row; entry 4 is a resting place, 8 the tutorial row (left column only).
constexpr std::array<ReferencePoint, 5> creatureLeftRows = {{{-85, 796}, {-85, 919}, {-85, 1037}, {-85, 1159}, {0, 0}}};
constexpr ReferencePoint creatureTutorialRow = {-85, 668};
constexpr std::array<ReferencePoint, 5> creatureRightRows = {{{604, 770}, {604, 891}, {604, 1009}, {604, 1131}, {100, 767}}};
