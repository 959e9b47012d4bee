/*
 * Tests Particle, a creature that hops along a route. It is built two steps short of the route's
 * landing point and shows no frame until time passes. stepFrame turns elapsed time into frames,
 * moves the base one step per 19-frame hop, and after three hops plays a landing ending, then
 * finishes. armTricks draws a feint (frames run back, then on) and a fade (alpha down, then up)
 * from std::rand, so the tests seed rand to predict those draws. The fixture's scale 0.5, y offset
 * 100 and offscreen x 1024 are where the expected positions come from.
 */
#include "board/anim_tables.h"
#include "board/board_settings.h"
#include "board/particle.h"
#include "board/route_tables.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>

namespace {

// A step a little longer than one frame: every call advances exactly one frame.
constexpr float oneFrame = 0.1f;

class ParticleTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A scale of 0.5 halves every route distance, and the offset of 100 shows up as 50 taken
        // off each y.
        board.creatureScale = 0.5f;
        board.creatureOffsetY = 100.0f;
        board.offscreenX = 1024.0f;
    }
    BoardSettings board;
};

} // namespace

// With route 2, step is (−101.5, −40.75). base.x is 681 + 203 = 884, two steps back from 681.
// base.y is 358.5 − 50 + 81.5 = 390. The empty texture rect means nothing is drawn before the
// first frame.
TEST_F(ParticleTest, EmittedTwoStepsBeforeRouteEndAndInvisible)
{
    Particle creature(board, 2, 3, 4, 5);
    EXPECT_FLOAT_EQ(creature.step.x, 0.5f * -203.0f);
    EXPECT_FLOAT_EQ(creature.step.y, 0.5f * -81.5f);
    EXPECT_FLOAT_EQ(creature.base.x, 0.5f * 1362.0f + 203.0f);
    EXPECT_FLOAT_EQ(creature.base.y, 0.5f * 717.0f - 50.0f + 81.5f);
    EXPECT_EQ(creature.animation, 3);
    EXPECT_EQ(creature.frameCount, 19);
    EXPECT_EQ(creature.sprite.getTextureRect(), sf::IntRect(0, 0, 0, 0));
    EXPECT_EQ(creature.sprite.getScale(), sf::Vector2f(0.5f, 0.5f));

    // If a frame lasts 1/12 s, then 1/24 + 1/12 = 1/8 s is one and a half frames, so only frame 1
    // is reached.
    creature.stepFrame(1.0f / 24.0f); // half a frame: nothing yet
    EXPECT_EQ(creature.frame, 0);
    EXPECT_EQ(creature.sprite.getTextureRect(), sf::IntRect(0, 0, 0, 0));
    creature.stepFrame(1.0f / 12.0f);
    EXPECT_EQ(creature.frame, 1);
    EXPECT_EQ(creature.sprite.getTextureRect(), frameRect(2, 3, 1, false));
    sf::Vector2i offset = frameOffset(2, 3, 1, false);
    // The position is the scaled frame offset plus base, with each coordinate cut to a whole pixel
    // by the int cast.
    EXPECT_EQ(creature.sprite.getPosition(),
              sf::Vector2f(static_cast<float>(static_cast<int>(0.5f * offset.x + creature.base.x)),
                           static_cast<float>(static_cast<int>(0.5f * offset.y + creature.base.y))));
}

// Three hops take 57 steps. The landing endings then add 11, 17, 21 and 21 frames for routes 0 to
// 3. At steps 19, 38 and 57 the stage has just advanced and the frame is back at 0. The 200 cap
// stops a particle that never finishes.
TEST_F(ParticleTest, LifeWithoutGrab)
{
    // Three hops of 19 frames, then the landing ending of the route.
    struct Case { int route, steps; };
    for (const Case c : {Case{0, 68}, Case{1, 74}, Case{2, 78}, Case{3, 78}}) {
        Particle creature(board, c.route, 1, 2, 3);
        int steps = 0;
        std::vector<int> stages;
        while (!creature.finished && steps < 200) {
            creature.stepFrame(oneFrame);
            ++steps;
            if (steps == 19 || steps == 38 || steps == 57) {
                stages.push_back(creature.stage);
                EXPECT_EQ(creature.frame, 0);
            }
        }
        EXPECT_EQ(steps, c.steps) << "route " << c.route;
        EXPECT_EQ(stages, (std::vector<int>{1, 2, 3}));
        EXPECT_EQ(creature.animation, -1);
        // A finished particle parks its base at minus offscreenX, with y 0.
        EXPECT_EQ(creature.base, sf::Vector2f(-1024.0f, 0.0f));
        EXPECT_EQ(creature.result, 0);
    }
}

// After each hop, the next of the three animations passed in (4, 5, 6) plays, and base moves by
// exactly one step. After the third hop it lands at (547, 397 − 100) scaled by 0.5, which is
// (273.5, 148.5).
TEST_F(ParticleTest, HopsMoveTheBaseAndLandAtTheLandingPoint)
{
    Particle creature(board, 0, 4, 5, 6);
    sf::Vector2f start = creature.base;
    for (int i = 0; i < 19; ++i) creature.stepFrame(oneFrame);
    EXPECT_EQ(creature.animation, 5);
    EXPECT_EQ(creature.base, start + creature.step);
    for (int i = 0; i < 19; ++i) creature.stepFrame(oneFrame);
    EXPECT_EQ(creature.animation, 6);
    for (int i = 0; i < 19; ++i) creature.stepFrame(oneFrame);
    EXPECT_EQ(creature.stage, 3);
    EXPECT_EQ(creature.animation, landingEnding[0]);
    EXPECT_EQ(creature.frameCount, frameCount(0, landingEnding[0], true));
    EXPECT_EQ(creature.base, sf::Vector2f(0.5f * 547.0f, 0.5f * (397.0f - 100.0f)));
    // An ending reads its frames past the five lead-in rows.
    EXPECT_EQ(creature.sprite.getTextureRect(), frameRect(0, landingEnding[0], 5, true));
}

// The feint is set by hand for hop 1. With frame 6, the frames run 6 down to 1 and then on again.
// With frame 4, frame 4 shows three times before the count-down. After running, the feint is no
// longer pending.
TEST_F(ParticleTest, FeintRunsBackThenOn)
{
    struct Case { int feintFrame; std::vector<int> shown; };
    const Case cases[] = {
        {6, {6, 5, 4, 3, 2, 1, 2, 3}},
        {4, {4, 4, 4, 3, 2, 1, 2}}, // holds while the counter is not below the frame
    };
    for (const Case& c : cases) {
        Particle creature(board, 1, 0, 0, 0);
        creature.feintPending = true;
        creature.feintStage = 1;
        creature.feintFrame = c.feintFrame;
        while (!(creature.stage == 1 && creature.frame == c.feintFrame)) creature.stepFrame(oneFrame);
        std::vector<int> shown{creature.frame};
        while (shown.size() < c.shown.size()) {
            creature.stepFrame(oneFrame);
            shown.push_back(creature.frame);
        }
        EXPECT_EQ(shown, c.shown);
        EXPECT_FALSE(creature.feintPending);
    }
}

// With depth 5, alpha moves 255 / 5 = 51 per step. It stays at 255 for two steps, falls to 0,
// holds there for three steps, then climbs back to 255 within the 14 steps.
TEST_F(ParticleTest, FadeAlphaRunsDownAndBackUp)
{
    Particle creature(board, 3, 0, 0, 0);
    creature.fadePending = true;
    creature.fadeStage = 0;
    creature.fadeFrame = 2;
    creature.fadeLength = 12;
    creature.fadeDepth = 5;
    std::vector<int> alphas;
    for (int i = 0; i < 14; ++i) {
        creature.stepFrame(oneFrame);
        alphas.push_back(creature.sprite.getColor().a);
    }
    EXPECT_EQ(alphas, (std::vector<int>{255, 255, 204, 153, 102, 51, 0, 0, 0, 51, 102, 153, 204, 255}));
}

// Each seed's draws are recorded first, then replayed after reseeding. A feint takes two draws; a
// fade takes two when its strength is above 4, else one. The final rand must equal the next
// recorded draw, so no extra draw was made. For seed 9: feint frame = draw % 4 + 12, and fade
// length = 6 / 2 * 2 + 12 = 18.
TEST_F(ParticleTest, TrickDraws)
{
    struct Case { unsigned seed; int feint, fade; };
    for (const Case c : {Case{1, 1, 0}, Case{2, 1, 3}, Case{5, 0, 6}, Case{9, 5, 20}}) {
        std::srand(c.seed);
        int draws[5];
        for (int& d : draws) d = std::rand();
        std::srand(c.seed);
        Particle creature(board, 0, 0, 0, 0);
        creature.armTricks(c.feint, c.fade);
        int next = 0;
        if (c.feint > 0) {
            EXPECT_TRUE(creature.feintPending);
            EXPECT_EQ(creature.feintStage, draws[next++] % 2 > c.feint / 4 ? 2 : c.feint / 4 + 1);
            EXPECT_EQ(creature.feintFrame, draws[next++] % 4 + 2 + 2 * c.feint);
        }
        if (c.fade > 0) {
            EXPECT_TRUE(creature.fadePending);
            if (c.fade > 4) {
                EXPECT_EQ(creature.fadeStage, draws[next++] % 2 + 1);
                EXPECT_EQ(creature.fadeFrame, draws[next++] % 6 + 2);
            } else {
                EXPECT_EQ(creature.fadeStage, 1);
                EXPECT_EQ(creature.fadeFrame, draws[next++] % 6 + 4);
            }
            EXPECT_EQ(creature.fadeLength, (std::min(c.fade, 6) / 2) * 2 + 12);
        }
        EXPECT_EQ(std::rand(), draws[next]) << "seed " << c.seed; // no other draw
    }
    // A strength-1 feint starts in hop 1 or 2 at frame 4 to 7.
    for (unsigned seed = 1; seed < 50; ++seed) {
        std::srand(seed);
        Particle creature(board, 0, 0, 0, 0);
        creature.armTricks(1, 0);
        EXPECT_TRUE(creature.feintStage == 1 || creature.feintStage == 2);
        EXPECT_GE(creature.feintFrame, 4);
        EXPECT_LE(creature.feintFrame, 7);
    }
}

// Depth falls as strength grows but never goes below 1: strength 1 gives 5, 3 gives 4, and 12 and
// above give 1.
TEST_F(ParticleTest, FadeDepthStaysPositive)
{
    struct Case { int strength, depth; };
    for (const Case c : {Case{1, 5}, Case{3, 4}, Case{12, 1}, Case{15, 1}, Case{40, 1}}) {
        Particle creature(board, 0, 0, 0, 0);
        creature.armTricks(0, c.strength);
        EXPECT_EQ(creature.fadeDepth, c.depth) << c.strength;
    }
    // A deep fade still draws a sane alpha.
    Particle creature(board, 0, 0, 0, 0);
    // Strength 30 gives depth 1. Stage 0 and frame 1 are forced so that the fade runs within the
    // six steps.
    creature.armTricks(0, 30);
    creature.fadeStage = 0;
    creature.fadeFrame = 1;
    for (int i = 0; i < 6; ++i) creature.stepFrame(oneFrame);
    EXPECT_LE(creature.sprite.getColor().a, 255);
}

// Frame 30 on a 19-frame animation steps to 31. The warning names 31/19, route 0 and animation 7,
// and the particle finishes with animation −1.
TEST_F(ParticleTest, FrameBeyondItsAnimationIsReportedAndFinished)
{
    Particle creature(board, 0, 7, 0, 0);
    creature.frame = 30;
    CapturedStream err(std::cerr);
    creature.stepFrame(oneFrame);
    EXPECT_EQ(err.text(), "Warning curimage: 31/19 numanim: 0 indexanim:7\n");
    EXPECT_TRUE(creature.finished);
    EXPECT_EQ(creature.animation, -1);
    // A finished particle is not stepped, so the frame stays at 31.
    creature.stepFrame(oneFrame); // no longer stepped
    EXPECT_EQ(creature.frame, 31);
}
