// The sprite-sheet rows: the rows the game's look-ups are built on, sheets whose
// frames never overlap, hops that join up along a route, and landings drawn on
// the frames the grab rule counts as landed.
#include "board/anim_tables.h"
#include "board/art_rows.h"
#include "board/route_tables.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

bool sameRow(const ArtRow& a, const ArtRow& b)
{
    return a.x == b.x && a.y == b.y && a.left == b.left && a.top == b.top && a.width == b.width &&
           a.height == b.height;
}

std::string describe(const ArtRow& r)
{
    return "(" + std::to_string(r.x) + ", " + std::to_string(r.y) + ") [" + std::to_string(r.left) + ", " +
           std::to_string(r.top) + ", " + std::to_string(r.width) + ", " + std::to_string(r.height) + "]";
}

// Every rectangle of one sheet has a size, and no two of them share a pixel.
void expectSheetClean(const std::vector<ArtRow>& rows, const std::string& sheet)
{
    for (size_t i = 0; i < rows.size(); ++i) {
        const ArtRow& a = rows[i];
        EXPECT_TRUE(a.width > 0 && a.height > 0 && a.left >= 0 && a.top >= 0)
            << sheet << " frame " << i << " " << describe(a);
        for (size_t j = i + 1; j < rows.size(); ++j) {
            const ArtRow& b = rows[j];
            bool apart = a.left + a.width <= b.left || b.left + b.width <= a.left ||
                         a.top + a.height <= b.top || b.top + b.height <= a.top;
            EXPECT_TRUE(apart) << sheet << " frames " << i << " and " << j << " overlap: " << describe(a)
                               << " " << describe(b);
        }
    }
}

// Where a frame stands on the ground: the middle of its bottom edge.
void anchor(const ArtRow& r, double& x, double& y)
{
    x = r.x + r.width / 2.0;
    y = r.y + r.height;
}

const double routeStep[4][2] = {{179, 72}, {-177, 71.8}, {-203, -81.5}, {200, -76}};

} // namespace

TEST(ArtRows, TellingRowsHold)
{
    struct Case {
        const char* what;
        ArtRow actual, expected;
    };
    const Case cases[] = {
        {"creature 0 hop 0 frame 0", creatureRows0[0], {70, 72, 0, 119, 89, 84}},
        {"creature 0 hop 0 frame 1", creatureRows0[1], {59, 37, 0, 0, 102, 119}},
        {"creature 0 hop 0 frame 18", creatureRows0[18], {250, 116, 89, 119, 91, 94}},
        {"grab hand open", grabHandRows[0][0][0], {0, 0, 115, 90, 115, 90}},
        {"grab hand closed", grabHandRows[0][0][1], {0, 0, 115, 180, 115, 90}},
        {"home frame 0", homeRows[0][0][0], {0, 0, 250, 804, 250, 201}},
        {"gauge state 0", gaugeRows[0], {0, 0, 0, 674, 90, 111}},
        {"gauge state 1", gaugeRows[1], {0, 7, 263, 674, 90, 102}},
        {"gauge state 2", gaugeRows[2], {0, 7, 360, 565, 90, 104}},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(sameRow(c.actual, c.expected)) << c.what << ": " << describe(c.actual);

    // The look-ups the game uses read the same rows.
    EXPECT_EQ(frameRect(0, 0, 18, false), sf::IntRect(89, 119, 91, 94));
    EXPECT_EQ(frameOffset(0, 0, 1, false), sf::Vector2i(59, 37));
    EXPECT_EQ(gaugeRect(0, 0, 2), sf::IntRect(360, 565, 90, 104));
}

TEST(ArtRows, EndingsFollowTheHopsWithoutGaps)
{
    for (int r = 0; r < 4; ++r) {
        int expectedFirst = normalCount[r] * framesPerHop;
        for (int s = 0; s < specialCount; ++s) {
            EXPECT_EQ(specialFirstRow[r][s], expectedFirst) << "route " << r << " ending " << s;
            expectedFirst += specialStoredFrames[r][s];
        }
        EXPECT_EQ(frameRowCount[r], expectedFirst) << "route " << r;
    }
}

TEST(ArtRows, NoSheetHasOverlappingOrEmptyFrames)
{
    for (int r = 0; r < 4; ++r) {
        const ArtRow* rows = creatureRows[r];
        for (int a = 0; a < normalCount[r]; ++a)
            expectSheetClean(std::vector<ArtRow>(rows + a * framesPerHop, rows + (a + 1) * framesPerHop),
                             "route " + std::to_string(r) + " hop " + std::to_string(a));
        for (int s = 0; s < specialCount; ++s) {
            const ArtRow* first = rows + specialFirstRow[r][s];
            expectSheetClean(std::vector<ArtRow>(first, first + specialStoredFrames[r][s]),
                             "route " + std::to_string(r) + " ending " + std::to_string(s));
        }
        std::vector<ArtRow> gauge;
        for (int segment = 0; segment < 11; ++segment)
            for (int state = 0; state < 3; ++state)
                gauge.push_back(gaugeRows[gaugeFirstRow[r] + segment * 3 + state]);
        expectSheetClean(gauge, "gauge " + std::to_string(r));
    }
    for (int w = 0; w < 4; ++w) {
        std::vector<ArtRow> hands;
        for (int r = 0; r < 4; ++r) {
            hands.push_back(grabHandRows[w][r][0]);
            hands.push_back(grabHandRows[w][r][1]);
            expectSheetClean(std::vector<ArtRow>(homeRows[w][r], homeRows[w][r] + 9),
                             "home " + std::to_string(w) + std::to_string(r));
        }
        expectSheetClean(hands, "grab hands " + std::to_string(w));
    }
    expectSheetClean(std::vector<ArtRow>(interfaceRows, interfaceRows + 10), "volume icon");
}

// The world lists' hops stay on the spot and never meet a board hop.
static bool isMenuHop(int route, int animation)
{
    for (const MenuHop& hop : menuHops)
        if (hop.route == route && hop.animation == animation) return true;
    return false;
}

TEST(ArtRows, EachHopComesDownWhereTheNextOneStarts)
{
    // Between hops the base moves by one route step, so the ground point of a
    // hop's last frame, one step back, stands right above where every hop's
    // first frame stands: the creature touches the ground with the next frame.
    const double tolerance = 12.0;
    for (int r = 0; r < 4; ++r) {
        for (int a = 0; a < normalCount[r]; ++a) {
            if (isMenuHop(r, a)) continue;
            double endX, endY;
            anchor(creatureRows[r][a * framesPerHop + framesPerHop - 1], endX, endY);
            for (int b = 0; b < normalCount[r]; ++b) {
                if (isMenuHop(r, b)) continue;
                double startX, startY;
                anchor(creatureRows[r][b * framesPerHop], startX, startY);
                const double above = startY - (endY - routeStep[r][1]);
                EXPECT_LE(std::abs(endX - routeStep[r][0] - startX), tolerance)
                    << "route " << r << " hop " << a << " into hop " << b;
                EXPECT_TRUE(above > 0 && above <= 2 * tolerance + 12)
                    << "route " << r << " hop " << a << " into hop " << b << ": " << above << " above the ground";
            }
        }
    }
}

TEST(ArtRows, AnUncaughtCreatureTouchesItsPadOverTheFramesInTime)
{
    // Ground points in the frame of the last hop's base; the landing's rows
    // stand on the landing base, the route's end plus this.
    for (int r = 0; r < 4; ++r) {
        const double dy = creatureLanding[r].y - creatureRouteEnd[r].y;
        const ArtRow* ending = creatureRows[r] + specialFirstRow[r][landingEnding[r]];
        const ArtRow& leadIn = ending[0];
        const double pad = leadIn.y + leadIn.height + dy;
        for (int a = 0; a < normalCount[r]; ++a) {
            if (isMenuHop(r, a)) continue;
            // The hop's last frames (5 and 6 before the ending) are early by the rule: in the air.
            for (int f = framesPerHop - 2; f < framesPerHop; ++f) {
                const ArtRow& row = creatureRows[r][a * framesPerHop + f];
                EXPECT_LT(row.y + row.height, pad - 4) << "route " << r << " hop " << a << " frame " << f;
            }
        }
        const int playing = specialStoredFrames[r][landingEnding[r]] - specialLeadIn;
        for (int frame = 0; frame < playing; ++frame) {
            const ArtRow& row = ending[specialLeadIn + frame];
            const double bottom = row.y + row.height + dy;
            if (frame < inTimeFirstFrame) {
                EXPECT_LT(bottom, pad - 4) << "route " << r << " landing frame " << frame << " touches its pad early";
            } else {
                EXPECT_EQ(bottom, pad) << "route " << r << " landing frame " << frame << " off its pad";
            }
            if (frame <= inTimeLastFrame) {   // the whole creature, not yet a splat
                EXPECT_GE(row.height, 0.8 * leadIn.height) << "route " << r << " landing frame " << frame;
            }
        }
    }
}
