// The Interface's pure pieces: the slide curve, the hit tests, the number
// formats, the record rules and the dots bar. None of them needs a window.
#include "ui/interface.h"
#include "ui/medallion_place.h"
#include "ui/menu_hit_tests.h"
#include "ui/menu_layout.h"
#include "ui/text_formats.h"
#include "ui/world_records.h"
#include <gtest/gtest.h>
#include <cmath>

namespace {

// Reference y (1536 rows) to a window of the given height, the way the menus scale it.
float rowY(float reference, float height) { return reference * height / 1536.0f; }

} // namespace

TEST(Ease, FallsFromOneToExactlyZero)
{
    EXPECT_EQ(ease(1.0f), 0.0f);
    EXPECT_FLOAT_EQ(ease(0.5f), 0.5f);
    EXPECT_NEAR(ease(0.0f), 0.999089f, 1e-5f);
    EXPECT_GT(ease(0.9999f), 0.0f);
    EXPECT_LT(ease(0.9999f), 0.001f);
    float previous = 2.0f;
    for (int i = 0; i <= 100; ++i) {
        const float value = ease(static_cast<float>(i) / 100.0f);
        EXPECT_LT(value, previous) << "t = " << i / 100.0;
        previous = value;
    }
}

TEST(MedallionPlace, CentredAndScaledAlikeAtEveryScreenShape)
{
    // byHeight: drawn at the background's vertical scale, as the 16:9 menu
    // always was; otherwise held to its share of a narrow window's width.
    struct Case { float W, H; bool byHeight; };
    const Case cases[] = {
        {1920, 1080, true}, {2560, 1080, true}, {3840, 2160, true}, {1280, 800, true},
        {1280, 1024, false}, {1024, 768, false}, {1080, 1920, false},
    };
    for (const Case& c : cases) {
        const MedallionPlace at = medallionPlace(c.W, c.H);
        const float width = medallion.width * at.scale, height = medallion.height * at.scale;
        EXPECT_FLOAT_EQ(at.centreX, c.W / 2.0f) << c.W << "x" << c.H;
        EXPECT_FLOAT_EQ(at.centreY, c.H / 2.0f) << c.W << "x" << c.H;
        if (c.byHeight)
            EXPECT_FLOAT_EQ(at.scale, c.H / 1536.0f) << c.W << "x" << c.H;
        else
            EXPECT_FLOAT_EQ(width, medallion.mostWidthShare * c.W) << c.W << "x" << c.H;
        EXPECT_LE(width, medallion.mostWidthShare * c.W + 0.01f) << c.W << "x" << c.H;
        EXPECT_LE(height, medallion.height * c.H / 1536.0f + 0.01f) << c.W << "x" << c.H;
    }
}

TEST(SideOfWindow, DiagonalsCutTheWindowIntoFourTriangles)
{
    struct Case { float x, y; int side; };
    const float W = 1600.0f, H = 900.0f, r = W / H;
    const Case cases[] = {
        {800, 450, -1},   // exact centre: on both diagonals
        {1500, 450, 1},   // right
        {100, 450, 3},    // left
        {800, 850, 2},    // bottom
        {800, 50, -1},    // top
        {800, 0, -1},     // top row: no division by zero
        {800, 900, 2},    // bottom row: no division by zero
        {1599, 1, 1},     // top right corner belongs to the right
        {0, 899, 3},      // bottom left corner belongs to the left
    };
    for (const Case& c : cases)
        EXPECT_EQ(sideOfWindow(c.x, c.y, H, r), c.side) << c.x << ", " << c.y;
}

TEST(PanelButtonAt, TwoButtonsInTheTopBand)
{
    struct Case { float x, y; int button; };
    const Case cases[] = {
        {300, 300, 1}, {1600, 300, 2}, {1000, 300, 0},
        {242, 300, 0}, {521, 300, 0}, {1524, 300, 0}, {1868, 300, 0},  // edges are outside
        {300, 165, 0}, {300, 537, 0}, {300, 166, 1}, {300, 536, 1},
        {300, 0, 0}, {1600, 1536, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(panelButtonAt(c.x, c.y, 2048, 1536), c.button) << c.x << ", " << c.y;
    // Scaled with the window: 300 reference pixels on a 1600 x 900 window.
    EXPECT_EQ(panelButtonAt(300.0f * 1600 / 2048, rowY(300, 900), 1600, 900), 1);
    EXPECT_EQ(panelButtonAt(1600.0f * 1600 / 2048, rowY(300, 900), 1600, 900), 2);
    // Wider than the board: the panel, and so its buttons, stand on the 1920-wide
    // board in the middle of a 2560 x 1080 window, not on its dark sides.
    struct WideCase { float referenceX; int button; };
    for (const WideCase& c : {WideCase{243, 1}, WideCase{520, 1}, WideCase{1525, 2}, WideCase{1867, 2},
                              WideCase{242, 0}, WideCase{1868, 0}}) {
        const float x = 320.0f + c.referenceX * 1920.0f / 2048.0f;
        EXPECT_EQ(panelButtonAt(x, rowY(300, 1080), 2560, 1080), c.button) << c.referenceX;
        EXPECT_FLOAT_EQ(panelToWindowX(c.referenceX, 2560, 1080), x);
    }
    EXPECT_EQ(panelButtonAt(300.0f * 2560 / 2048, rowY(300, 1080), 2560, 1080), 0);   // where it would be stretched
}

TEST(ExploreColumnLeft, TheRowBoxesStandBetweenTheBackMarginsAtEveryShape)
{
    struct Shape { float width, height; };
    for (const Shape& shape : {Shape{1280, 1024}, Shape{1280, 800}, Shape{1920, 1080}, Shape{2560, 1080},
                               Shape{3840, 2160}, Shape{1024, 768}}) {
        SCOPED_TRACE(testing::Message() << shape.width << "x" << shape.height);
        const float s = shape.height / 1536.0f;
        const float left = exploreColumnLeft(shape.width, shape.height, exploreListWidth);
        // A click anywhere on a row box picks the row: the boxes are clear of both back margins.
        EXPECT_GT(left + exploreRowBoxes.left * s, exploreListMargins.left * shape.width / 2048.0f);
        EXPECT_LT(left + exploreRowBoxes.right * s, exploreListMargins.right * shape.width / 2048.0f);
        // With room to spare the list stands in the middle of the paper right of the back strip.
        const float paperLeft = exploreBackStrip * shape.width / 2048.0f;
        const float gapLeft = left - paperLeft, gapRight = shape.width - (left + exploreListWidth * s);
        if (shape.width / shape.height > 1.5f) {
            EXPECT_NEAR(gapLeft, gapRight, 1.0f);
        }
    }
}

TEST(ExploreListItemAt, RowsMarginsAndLocks)
{
    const float W = 1600.0f, H = 900.0f;
    const float middle = W / 2.0f;
    const std::vector<float> onlyWorld0 = {0.0f, 0.0f, 0.0f, 1.0f};   // world 0 is track 3
    const std::vector<float> allOpen = {1.0f, 1.0f, 1.0f, 1.0f};
    struct Case { float x, refY; const std::vector<float>* progress; int item; };
    const Case cases[] = {
        {middle, 900, &allOpen, 1}, {middle, 1100, &allOpen, 3},
        {middle, 1200, &allOpen, 2}, {middle, 1350, &allOpen, 0},
        {middle, 800, &allOpen, -1}, {middle, 1450, &allOpen, -1},
        {middle, 860, &allOpen, -1},    // lower bound excluded
        {middle, 1017, &allOpen, 1},    // upper bound included
        {middle, 1400, &allOpen, 0},
        {middle, 1350, &onlyWorld0, 0},
        {middle, 900, &onlyWorld0, -2}, // world 1 not completed
        {100, 900, &onlyWorld0, 5},     // left margin wins over the row
        {100, 100, &allOpen, 5},
        {1850.0f * W / 2048.0f, 900, &onlyWorld0, 6},
        {W - 1, 100, &allOpen, 6},
    };
    for (const Case& c : cases)
        EXPECT_EQ(exploreListItemAt(c.x, rowY(c.refY, H), W, H, *c.progress), c.item)
            << c.x << ", " << c.refY;
    // Almost completed is still locked.
    EXPECT_EQ(exploreListItemAt(middle, rowY(1350, H), W, H, {0.0f, 0.0f, 0.0f, 0.999f}), -2);
}

TEST(NormalListItemAt, RowsTutorialAndMarginsWithoutLocks)
{
    const float W = 2048.0f, H = 1536.0f;
    struct Case { float x, y; int item; };
    const Case cases[] = {
        {1000, 850, 8}, {1000, 1000, 1}, {1000, 1100, 3}, {1000, 1250, 2}, {1000, 1400, 0},
        {1000, 800, -1}, {1000, 801, 8}, {1000, 934, 8}, {1000, 1440, 0}, {1000, 1441, -1},
        {1000, 100, -1},
        {220, 1000, 5}, {221, 1000, 1}, {1700, 1000, 6}, {1699, 1000, 1}, {1800, 100, 6},
    };
    for (const Case& c : cases) EXPECT_EQ(normalListItemAt(c.x, c.y, W, H), c.item) << c.x << ", " << c.y;
}

// The page turns and the reset box answer where the page draws them: its arrows
// (around reference x 120 and 1928, row 1272) and the box, at every shape.
TEST(MakingOfHits, PageTurnsAndTheResetBoxFollowThePage)
{
    for (const auto& size : {sf::Vector2f(1920, 1080), sf::Vector2f(1280, 1024), sf::Vector2f(1280, 800),
                             sf::Vector2f(2560, 1080), sf::Vector2f(3840, 2160)}) {
        SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
        const PictureFit page = makingOfPageFit(size.x, size.y);
        const auto onPage = [&](float x, float y) {
            return sf::Vector2f(page.left + x * page.scale, page.top + y * page.scale);
        };
        for (const float arrowY : {1240.0f, 1304.0f}) {
            for (const float dx : {-38.0f, 0.0f, 18.0f}) {
                EXPECT_EQ(makingOfTurnAt(onPage(1928 + dx, arrowY).x, size.x, size.y), 1);
                EXPECT_EQ(makingOfTurnAt(onPage(120 - dx, arrowY).x, size.x, size.y), -1);
            }
            EXPECT_LT(onPage(0, arrowY).y, size.y);
        }
        EXPECT_EQ(makingOfTurnAt(onPage(1024, 700).x, size.x, size.y), 0);
        // The sides beyond a narrow page turn it too.
        EXPECT_EQ(makingOfTurnAt(size.x - 1, size.x, size.y), 1);
        EXPECT_EQ(makingOfTurnAt(0, size.x, size.y), -1);

        const ReferenceBox& box = resetRecordsBox;
        const sf::Vector2f corner = onPage(box.left, box.top);
        const sf::Vector2f middle = onPage(box.left + box.width / 2, box.top + box.height / 2);
        EXPECT_TRUE(resetRecordsBoxAt(corner.x, corner.y, size.x, size.y));
        EXPECT_TRUE(resetRecordsBoxAt(middle.x, middle.y, size.x, size.y));
        EXPECT_FALSE(resetRecordsBoxAt(corner.x - 1, corner.y, size.x, size.y));
        EXPECT_FALSE(resetRecordsBoxAt(middle.x, onPage(0, box.top + box.height).y + 1, size.x, size.y));
        // The band the pages keep their content in is on screen.
        EXPECT_GE(onPage(0, makingOfBandTop).y, -0.5f);
        EXPECT_LE(onPage(0, makingOfBandBottom).y, size.y + 0.5f);
    }
}

TEST(CompletedRows, NextOpenRowAndTheExploreLock)
{
    const std::vector<float> onlyRow3 = {0.0f, 0.0f, 0.0f, 1.0f};
    const std::vector<float> rows0And2 = {1.0f, 0.5f, 1.0f, 0.0f};
    struct Case { const std::vector<float>* progress; int from; bool forward; int row; };
    const Case cases[] = {
        {&onlyRow3, 0, false, 0}, {&onlyRow3, 1, true, 3}, {&onlyRow3, 3, true, 3},
        {&onlyRow3, -1, true, 3}, {&onlyRow3, -1, false, -1},
        {&rows0And2, 2, false, 0}, {&rows0And2, 0, true, 2}, {&rows0And2, 2, true, 2},
        {&rows0And2, 3, false, 2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(nextCompletedRow(*c.progress, c.from, c.forward), c.row) << c.from << " " << c.forward;

    EXPECT_TRUE(noRowCompleted({0.0f, 0.0f, 0.0f, 0.0f}));
    EXPECT_TRUE(noRowCompleted({0.999f, 0.5f, 0.0f, 0.99999f}));
    EXPECT_FALSE(noRowCompleted(onlyRow3));
}

TEST(TextFormats, TimeTruncatesIntegerAndBestScoreUseTheStreamFormats)
{
    struct Case { float seconds; const char* text; };
    const Case times[] = {
        {12.37f, "12.3s"}, {0.05f, "0.0s"}, {7.0f, "7.0s"}, {59.99f, "59.9s"},
        {0.7f, "0.7s"}, {83.4f, "83.4s"}, {0.0f, "0.0s"}, {120.95f, "120.9s"},
    };
    for (const Case& c : times) EXPECT_EQ(timeText(c.seconds), c.text) << c.seconds;

    EXPECT_EQ(integerText(0), "0");
    EXPECT_EQ(integerText(1520), "1520");
    EXPECT_EQ(integerText(-3), "-3");

    EXPECT_EQ(bestScoreText(1520.0f), "1520");
    EXPECT_EQ(bestScoreText(87.5f), "87.5");
    EXPECT_EQ(bestScoreText(1000000.0f), "1e+06");
    EXPECT_EQ(bestScoreText(123456.0f), "123456");
}

namespace {

struct Tables {
    std::vector<float> progress{0.2f, 1.0f, 0.0f, 0.5f};
    std::vector<float> bestScore{100.0f, 300.0f, 0.0f, 50.0f};
    std::vector<float> bestTime{0.0f, 40.0f, 0.0f, 0.0f};
    RunVerdict apply(int track, int score, float progressOfRun, float time, bool explore)
    {
        return applyRunResult(progress, bestScore, bestTime, track, score, progressOfRun, time, explore);
    }
};

} // namespace

TEST(RunResult, ExploreOnlyEverRaisesTheBestTime)
{
    Tables t;
    RunVerdict longer = t.apply(1, 9999, 1.0f, 83.45f, true);
    EXPECT_TRUE(longer.newRecord);
    EXPECT_FALSE(longer.levelComplete);
    EXPECT_FALSE(longer.worldCompleted);
    EXPECT_EQ(longer.resultLine, "Time: 83.4s");
    EXPECT_FLOAT_EQ(t.bestTime[1], 83.45f);

    RunVerdict shorter = t.apply(1, 9999, 1.0f, 20.0f, true);
    EXPECT_FALSE(shorter.newRecord);
    EXPECT_FLOAT_EQ(t.bestTime[1], 83.45f);
    // Score and progress are never touched by an explore run.
    EXPECT_EQ(t.bestScore, (std::vector<float>{100.0f, 300.0f, 0.0f, 50.0f}));
    EXPECT_EQ(t.progress, (std::vector<float>{0.2f, 1.0f, 0.0f, 0.5f}));
}

TEST(RunResult, NormalRaisesProgressAndScoreSeparately)
{
    struct Case {
        int track; int score; float progress;
        bool newRecord, levelComplete, worldCompleted;
        float progressAfter, scoreAfter;
    };
    const Case cases[] = {
        {0, 150, 0.1f, true, false, false, 0.2f, 150.0f},    // better score, lower progress kept
        {0, 80, 0.6f, false, false, false, 0.6f, 100.0f},    // more progress, no score record
        {0, 100, 0.2f, false, false, false, 0.2f, 100.0f},   // equal is no record
        {3, 60, 1.0f, true, true, true, 1.0f, 60.0f},        // first completion
        {1, 10, 1.0f, false, true, false, 1.0f, 300.0f},     // already completed
        {2, 0, 0.0f, false, false, false, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        Tables t;
        const RunVerdict v = t.apply(c.track, c.score, c.progress, 5.0f, false);
        EXPECT_EQ(v.newRecord, c.newRecord) << c.track << " " << c.score;
        EXPECT_EQ(v.levelComplete, c.levelComplete) << c.track << " " << c.score;
        EXPECT_EQ(v.worldCompleted, c.worldCompleted) << c.track << " " << c.score;
        EXPECT_FLOAT_EQ(t.progress[c.track], c.progressAfter);
        EXPECT_FLOAT_EQ(t.bestScore[c.track], c.scoreAfter);
        EXPECT_EQ(v.resultLine, "Score: " + std::to_string(c.score));
        EXPECT_EQ(t.bestTime, (std::vector<float>{0.0f, 40.0f, 0.0f, 0.0f}));
    }
}

TEST(DotsColumns, OneColumnAtZeroTheWholeBarAtOne)
{
    EXPECT_EQ(dotsColumns(201, 0.5f), 101);
    EXPECT_EQ(dotsColumns(201, 0.0f), 1);
    EXPECT_EQ(dotsColumns(201, 1.0f), 201);
    EXPECT_EQ(dotsColumns(200, 0.5f), 100);   // 100.5 truncated
}
