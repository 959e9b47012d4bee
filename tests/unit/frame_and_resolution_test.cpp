// The frame time limit and the choice of the board pictures by window shape.
#include "app/frame_time.h"
#include "app/resolution.h"
#include "board/board_fit.h"
#include "board/reference_canvas.h"
#include "board/resolution_variants.h"

#include <gtest/gtest.h>
#include <string>

TEST(FrameTime, LongFramesAdvanceByOneTwelfthAtMost)
{
    EXPECT_EQ(limitFrameTime(2.0f), 1.0f / 12.0f);          // a two-second stall
    EXPECT_EQ(limitFrameTime(0.0834f), 1.0f / 12.0f);
    EXPECT_EQ(limitFrameTime(1.0f / 60.0f), 1.0f / 60.0f);
    // The float nearest 1/12 lies just above the double 1/12, so it is cut to itself.
    EXPECT_EQ(limitFrameTime(1.0f / 12.0f), 1.0f / 12.0f);
}

TEST(Resolution, VariantFollowsTheWindowShape)
{
    struct Case {
        float width, height;
        const char* name;
        float referenceWidth, boardOffset;
    };
    const Case cases[] = {
        {1920, 1080, "1600_900", 1600, 171},   // 16:9
        {1366, 768, "1600_900", 1600, 171},
        {2560, 1080, "1600_900", 1600, 171},   // wider still
        {1280, 800, "1600_1000", 1600, 101},   // 16:10
        {1680, 1050, "1600_1000", 1600, 101},
        {1600, 1000, "1600_1000", 1600, 101},
        {2048, 1536, "2048_1536", 2048, 0},    // 4:3
        {1280, 1024, "2048_1536", 2048, 0},    // 5:4
        {1599, 1000, "2048_1536", 2048, 0},    // just under 1.6
    };
    for (const Case& c : cases) {
        const ResolutionVariant variant = variantForAspect(c.width / c.height);
        EXPECT_EQ(std::string(variant.name), c.name) << c.width << "x" << c.height;
        EXPECT_EQ(variant.referenceWidth, c.referenceWidth);
        EXPECT_EQ(variant.boardOffset, c.boardOffset);
    }
}

// Each variant's picture is a band of the reference canvas, its full width,
// scaled without changing its shape; the squarest shows the whole canvas and
// its foot, enough to reach the bottom of every window down to 5:4.
TEST(Resolution, VariantBandsAreWholeWidthCutsOfTheReferenceCanvas)
{
    for (const ResolutionVariantRow& v : resolutionVariants) {
        EXPECT_GE(v.offset, 0) << v.name;
        EXPECT_EQ(v.band * v.width, referenceCanvasPixelWidth * v.height) << v.name;
    }
    for (size_t i = 0; i + 1 < resolutionVariants.size(); ++i)
        EXPECT_LE(resolutionVariants[i].offset + resolutionVariants[i].band, referenceCanvasPixelHeight);
    const ResolutionVariantRow& whole = resolutionVariants.back();
    EXPECT_EQ(whole.offset, 0);
    EXPECT_EQ(whole.band, referenceCanvasPixelHeight + boardFootRows);
    EXPECT_EQ(static_cast<float>(whole.width), referenceCanvasWidth);
    for (const float height : {1024.0f, 1200.0f, 1536.0f}) {
        const float width = height * 5.0f / 4.0f;
        const BoardFit fit = fitBoard(width, height);
        EXPECT_EQ(variantForAspect(width / height).name, std::string(whole.name));
        EXPECT_GE(static_cast<float>(whole.band) * fit.width / referenceCanvasWidth, height) << width << "x" << height;
    }
}

// A making-of page keeps its shape; what it must show (its title to its page
// number and arrows) is always on screen, and screens that showed it whole
// across keep the page as it was: the window's width, centred up and down.
TEST(Resolution, MakingOfPagesShowTheirBandAtEveryShape)
{
    struct Case {
        float width, height;
        float scale, left, top;
    };
    const Case cases[] = {
        {1920, 1080, 0.9375f, 0, -180},      // 16:9 shows the band exactly
        {1280, 800, 0.625f, 0, -80},
        {1280, 1024, 0.625f, 0, 32},         // taller than 4:3: the page whole, centred
        {3840, 2160, 1.875f, 0, -360},
        {2560, 1080, 0.9375f, 320, -180},    // 21:9: the band at the window's height
        {3440, 1440, 1.25f, 440, -240},
        {1366, 768, 0.6666667f, 0, -128},    // a hair wider than 16:9
    };
    for (const Case& c : cases) {
        const PictureFit fit = fitPicture(c.width, c.height, 192, 1344);
        EXPECT_FLOAT_EQ(fit.scale, c.scale) << c.width << "x" << c.height;
        EXPECT_EQ(fit.left, c.left) << c.width << "x" << c.height;
        EXPECT_FLOAT_EQ(fit.top, c.top) << c.width << "x" << c.height;
        // The band is on screen, and the page is centred sideways.
        EXPECT_GE(fit.top + 192 * fit.scale, -0.001f) << c.width << "x" << c.height;
        EXPECT_LE(fit.top + 1344 * fit.scale, c.height + 0.001f) << c.width << "x" << c.height;
        EXPECT_NEAR(2 * fit.left + 2048 * fit.scale, c.width, 1.0f) << c.width << "x" << c.height;
    }
    // Up to 16:9 the page is where the width scale and the letterbox put it, bit for bit.
    for (const Case& c : {cases[0], cases[1], cases[2], cases[3]}) {
        const PictureFit fit = fitPicture(c.width, c.height, 192, 1344);
        EXPECT_EQ(fit.scale, c.width / referenceCanvasWidth);
        EXPECT_EQ(fit.top, -pictureLetterbox(c.width, c.height));
    }
}

TEST(Resolution, BoardFitsByHeightOnScreensWiderThanSixteenNine)
{
    struct Case {
        float width, height;
        float boardWidth, boardLeft;
    };
    const Case cases[] = {
        {1920, 1080, 1920, 0},             // 16:9 and narrower: the full width, as always
        {1280, 800, 1280, 0},
        {1280, 1024, 1280, 0},
        {2048, 1536, 2048, 0},
        {2560, 1080, 1920, 320},           // 21:9
        {3440, 1440, 2560, 440},
        {5120, 1440, 2560, 1280},          // 32:9
        {1366, 768, 1365.3334f, 0},        // a hair wider than 16:9: the board a third of a pixel narrower
        {2561, 1080, 1920, 320},           // whole pixels on the left
    };
    for (const Case& c : cases) {
        const BoardFit fit = fitBoard(c.width, c.height);
        EXPECT_FLOAT_EQ(fit.width, c.boardWidth) << c.width << "x" << c.height;
        EXPECT_EQ(fit.left, c.boardLeft) << c.width << "x" << c.height;
        // The board's picture never reaches below the window.
        EXPECT_LE(fit.width * 9.0f / 16.0f, c.height + 0.001f) << c.width << "x" << c.height;
    }
    // Up to 16:9 the width is the window's own, bit for bit.
    for (const Case& c : {cases[0], cases[1], cases[2], cases[3]}) EXPECT_EQ(fitBoard(c.width, c.height).width, c.width);
}

TEST(Resolution, AWindowLargerThanTheScreenIsFittedKeepingItsShape)
{
    const struct {
        WindowSize asked, screen, fitted;
    } cases[] = {
        {{1280, 720}, {1920, 1080}, {1280, 720}},     // fits as it is
        {{1920, 1080}, {1920, 1080}, {1920, 1080}},   // exactly the screen
        {{3840, 2160}, {1920, 1080}, {1920, 1080}},   // same shape, larger
        {{1600, 1000}, {1280, 800}, {1280, 800}},
        {{4000, 1000}, {1920, 1080}, {1920, 480}},    // too wide
        {{1000, 3000}, {1920, 1080}, {360, 1080}},    // too tall
        {{2000, 1100}, {1920, 1080}, {1920, 1056}},   // the width decides, rounded down
        {{16384, 320}, {1280, 800}, {1280, 25}},
    };
    for (const auto& c : cases) {
        const WindowSize fitted = fitWindowToScreen(c.asked, c.screen);
        EXPECT_EQ(fitted.width, c.fitted.width) << c.asked.width << "x" << c.asked.height;
        EXPECT_EQ(fitted.height, c.fitted.height) << c.asked.width << "x" << c.asked.height;
    }
}
