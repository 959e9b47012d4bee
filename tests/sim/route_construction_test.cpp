/*
 * Checks how a Route is built from its world's tables and the board settings. The tests cover
 * table values, positions on a scaled and shifted board, level and score limits, staggered beat
 * clocks, clamped sound lookup, idle home frames, gauge states and the shared grab texture. Each
 * test builds a RouteRig for one world and makes routes from it. Tests that check positions first
 * call setBoardLevel or setBoard, because routes read the board settings when they are made.
 */
#include "route_rig.h"

#include "board/anim_tables.h"
#include "board/board_settings.h"
#include "board/particle.h"
#include "board/set_board.h"
#include "board/spawn_state.h"
#include "base/world_tables.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

TEST(RouteConstruction, TablesByWorld)
{
    struct Case { int world, index, track, scoreStep, maxScore, tolerance, layers; float measure; };
    const Case cases[] = {
        {0, 0, 3, 4, 44, 0, 5, 30.0f},  {0, 3, 3, 4, 44, 0, 6, 30.0f},
        {1, 0, 0, 2, 22, 2, 7, 6.85f},  {3, 1, 1, 3, 33, 1, 5, 13.24f},
        {2, 0, 2, 4, 44, 1, 4, 15.26f}, // two of its six sounds are extra layers
        {2, 1, 2, 3, 33, 1, 7, 15.26f},
    };
    for (const Case& c : cases) {
        RouteRig rig(c.world);
        Route route = rig.makeRoute(c.index);
        EXPECT_EQ(route.track, c.track);
        EXPECT_EQ(route.scoreStep, c.scoreStep);
        EXPECT_EQ(route.maxScore, c.maxScore);
        EXPECT_EQ(route.missTolerance, c.tolerance);
        EXPECT_EQ(route.layerCount, c.layers);
        EXPECT_FLOAT_EQ(route.measureLength, c.measure);
        // Whatever the world, each route starts with eleven gauge segments, a still gauge, a spawn
        // wait of 5 and no current layer.
        EXPECT_EQ(route.gaugeSprites.size(), 11u);
        EXPECT_EQ(route.gaugeAnim, GaugeAnim::Still);
        EXPECT_EQ(route.spawnWait, 5);
        EXPECT_EQ(route.currentLayer, -1);
    }
}

TEST(RouteConstruction, LevelOfAndScoreLimit)
{
    RouteRig rig(1); // difficulty 0, two points a level
    Route route = rig.makeRoute(0);
    struct Case { int score, level; };
    // Positive scores map to score/2 + 1, so 15 gives 8 and 16 or 17 give 9. Zero and below give
    // 0, and 18 upward stays at the cap of 10.
    for (const Case c : {Case{-3, 0}, Case{0, 0}, Case{1, 1}, Case{2, 2}, Case{15, 8}, Case{16, 9}, Case{17, 9},
                         Case{18, 10}, Case{22, 10}, Case{99, 10}})
        EXPECT_EQ(route.levelOf(c.score), c.level) << c.score;
    // setScore clamps into 0..maxScore, which is 22 for this world.
    route.setScore(30);
    EXPECT_EQ(route.score, 22);
    route.setScore(-4);
    EXPECT_EQ(route.score, 0);
}

TEST(RouteConstruction, PositionsOnTheBoard)
{
    RouteRig rig(0);
    setBoardLevel(rig.settings, rig.homeTextures, rig.gaugeTextures, rig.soundLists, 1024.0f, 768.0f, 100.0f, 1);
    Route route = rig.makeRoute(1);
    // A 1024-wide board is half the 2048 reference, so table points scale by 0.5 after the offset
    // of 100 is taken off y: home x 1123 becomes 561.5.
    EXPECT_EQ(route.homeBase, sf::Vector2f(1123.0f * 0.5f, (542.0f - 100.0f) * 0.5f));
    EXPECT_EQ(route.grabBase, sf::Vector2f(1328.0f * 0.5f, (504.0f - 100.0f) * 0.5f));
    EXPECT_EQ(route.grabSprite.getTextureRect(), sf::IntRect(0, 0, 1, 1));
    EXPECT_EQ(route.grabSprite.getScale(), sf::Vector2f(0.5f, 0.5f));
    // Segment 3: base + 3 x delta, scaled, plus the segment's own offset, on whole pixels.
    sf::Vector2i offset = gaugeOffset(1, 3, 0);
    // Traced: (1355 + 177.6) * 0.5 = 766.3 and (632 - 73.5 - 100) * 0.5 = 229.25, before the
    // scaled offset is added.
    float gx = (1355.0f + 59.2f * 3) * 0.5f;
    float gy = (632.0f - 24.5f * 3 - 100.0f) * 0.5f;
    EXPECT_EQ(route.gaugeSprites[3].getPosition(),
              sf::Vector2f(static_cast<float>(static_cast<int>(0.5f * offset.x + gx)),
                           static_cast<float>(static_cast<int>(0.5f * offset.y + gy))));
    EXPECT_EQ(route.gaugeSprites[3].getTextureRect(), gaugeRect(1, 3, 0));
}

TEST(RouteConstruction, ABoardStandingRightOfTheWindowEdgeTakesEveryPartAlong)
{
    // A 2560 x 1080 screen: the 1920-wide board stands 320 pixels in.
    RouteRig rig(2);
    setBoardLevel(rig.settings, rig.homeTextures, rig.gaugeTextures, rig.soundLists, 1920.0f, 1920.0f, 171.0f, 2);
    BoardSettings& board = rig.settings;
    // Creature scale and offset match the board size given to setBoardLevel, so creatures and
    // landings move with the same board.
    board.creatureScale = 1920.0f / 2048.0f;
    board.creatureOffsetY = 171.0f;
    const sf::Vector2f shift(320.0f, 0.0f);
    for (int index = 0; index < 4; ++index) {
        // Each index is built first at boardLeft 0 and then at 320 from the same settings, so only
        // the left edge differs between the two sets.
        board.boardLeft = 0.0f;
        Route atEdge = rig.makeRoute(index);
        Particle creatureAtEdge(board, index, 0, 1, 2);
        const sf::Vector2f landingAtEdge = landingBase(board, index);
        board.boardLeft = shift.x;
        Route inside = rig.makeRoute(index);
        Particle creatureInside(board, index, 0, 1, 2);
        EXPECT_EQ(inside.homeBase, atEdge.homeBase + shift) << index;
        EXPECT_EQ(inside.grabBase, atEdge.grabBase + shift) << index;
        // Segments stand on whole pixels: rounding may move one by a pixel more or less.
        for (int segment = 0; segment < 11; ++segment) {
            const sf::Vector2f moved =
                inside.gaugeSprites[segment].getPosition() - atEdge.gaugeSprites[segment].getPosition();
            EXPECT_NEAR(moved.x, shift.x, 1.0f) << index << " segment " << segment;
            // The shift is purely horizontal, so y must not move even by rounding.
            EXPECT_EQ(moved.y, 0.0f) << index << " segment " << segment;
        }
        EXPECT_EQ(creatureInside.base, creatureAtEdge.base + shift) << index;
        EXPECT_EQ(landingBase(board, index), landingAtEdge + shift) << index;
    }
}

TEST(RouteConstruction, EachRouteStartsItsBeatClockOneBeatLater)
{
    RouteRig rig(3);
    std::vector<Route> routes = rig.makeRoutes();
    std::vector<int> firstBeatFrame(4, -1);
    for (Route& route : routes) route.spawnState = SpawnStopped; // count only
    for (int frame = 1; frame <= 200; ++frame)
        for (int i = 0; i < 4; ++i) {
            routes[i].updateSpawner(rig.dt);
            // Records the first frame on which this route's clock reaches one beat.
            if (firstBeatFrame[i] < 0 && routes[i].beatsSinceSpawn == 1) firstBeatFrame[i] = frame;
        }
    float beatFrames = routes[0].beatLength() / rig.dt; // 145 bpm at 60 frames a second: about 24.8
    for (int i = 1; i < 4; ++i)
        EXPECT_NEAR(firstBeatFrame[i] - firstBeatFrame[0], i * beatFrames, 1.0f) << "route " << i;
}

TEST(RouteConstruction, SoundAccessorNeverLeavesItsList)
{
    RouteRig rig(3, 5); // five sounds a route: 0..4
    Route route = rig.makeRoute(2);
    // Indexes below zero give null, while indexes past the end clamp to the last sound.
    EXPECT_EQ(route.sound(-1), nullptr);
    EXPECT_EQ(route.sound(0), &rig.sound(2, 0));
    EXPECT_EQ(route.sound(4), &rig.sound(2, 4));
    EXPECT_EQ(route.sound(5), &rig.sound(2, 4)); // a drone numbered 5 plays the last sound
    // Before exploreMode and droneSound are set there is no current sound, and the volume reads 0.
    EXPECT_EQ(route.currentSound(), nullptr);
    EXPECT_FLOAT_EQ(route.currentVolume(), 0.0f);
    route.exploreMode = 1;
    route.droneSound = 5;
    EXPECT_EQ(route.currentSound(), &rig.sound(2, 4));

    // Emptying the rig's list shows that the route reads the live list: afterwards every index
    // gives null.
    rig.soundLists[2].clear();
    EXPECT_EQ(route.sound(0), nullptr);
    route.setCurrentVolume(40.0f); // no sound: nothing happens
    EXPECT_FLOAT_EQ(route.currentVolume(), 0.0f);
}

TEST(RouteConstruction, HomeIdleFrames)
{
    RouteRig rig(2);
    setBoardLevel(rig.settings, rig.homeTextures, rig.gaugeTextures, rig.soundLists, 1600.0f, 1200.0f, 101.0f, 2);
    for (int index = 0; index < 4; ++index) {
        Route route = rig.makeRoute(index);
        // Reseeding with the same value makes the route's own rand() draw the frame that the test
        // predicts with rand() % 9.
        std::srand(21);
        int frame = std::rand() % 9;
        std::srand(21);
        // The first 0.1 s update leaves the home hidden, and the second one shows it.
        route.updateHome(0.1f);
        EXPECT_FALSE(route.homeShown);
        route.updateHome(0.1f);
        ASSERT_TRUE(route.homeShown);
        sf::IntRect rect = homeFrameRect(index, 2, frame);
        // The sprite's rect is the table frame shrunk by one pixel in width and in height.
        EXPECT_EQ(route.homeSprite.getTextureRect(), sf::IntRect(rect.left, rect.top, rect.width - 1, rect.height - 1));
        sf::Vector2i offset = homeFrameOffset(index, 2, frame);
        // Frame offsets scale by 1600/2048 = 0.78125, the same scale as this board.
        sf::Vector2f shift(offset.x * 1600.0f / 2048.0f, offset.y * 1600.0f / 2048.0f);
        sf::Vector2f at = route.homeSprite.getPosition() - shift;
        // Homes 2 and 3 sit exactly on their base; homes 0 and 1 are rounded.
        if (index >= 2) {
            EXPECT_NEAR(at.x, route.homeBase.x, 1e-3f);
            EXPECT_NEAR(at.y, route.homeBase.y, 1e-3f);
        } else {
            // The upper homes stand on whole pixels, within one pixel of their base.
            EXPECT_NEAR(at.x, std::round(at.x), 1e-3f);
            EXPECT_NEAR(at.y, std::round(at.y), 1e-3f);
            EXPECT_LE(std::fabs(at.x - route.homeBase.x), 1.5f);
            EXPECT_LE(std::fabs(at.y - route.homeBase.y), 1.5f);
        }
    }
}

TEST(RouteConstruction, GaugeSegmentStates)
{
    RouteRig rig(1);
    for (int index : {0, 3}) {
        Route route = rig.makeRoute(index);
        for (int score : {1, 3}) { // the gauge climbs one level per change
            route.setScore(score);
            for (int i = 0; i < 5; ++i) route.updateGauge(0.17f);
        }
        // Five updates of 0.17 s after each score change give the gauge time to climb; level 2
        // matches levelOf(3) for two points a level.
        ASSERT_EQ(route.gaugeLevel, 2);
        // The lower segment is full; route 3's sheet keeps its states in another order.
        int full = index == 3 ? 0 : 2;
        EXPECT_EQ(route.gaugeSprites[0].getTextureRect(), gaugeRect(index, 0, full));
        EXPECT_EQ(route.gaugeSprites[1].getTextureRect(), gaugeRect(index, 1, index == 3 ? 0 : 2));
    }
}

TEST(RouteConstruction, EveryLevelCopiesItsGrabHandIntoTheSameTexture)
{
    // Creating textures needs a display.
    ASSERT_TRUE(ensureDisplay());
    RouteRig rig(0);
    sf::Texture firstHand, secondHand;
    ASSERT_TRUE(firstHand.create(4, 4));
    ASSERT_TRUE(secondHand.create(8, 6));
    setBoard(rig.settings, rig.homeTextures, firstHand, rig.gaugeTextures, rig.soundLists, 2048.0f, 1536.0f, 0.0f, 0);
    // Keeps the address of the settings' texture object, not a copy of its contents.
    const sf::Texture* kept = rig.settings.grabTexture.get();
    ASSERT_NE(kept, nullptr);
    const Route earlier = rig.makeRoute(2);

    // The next level: a route of the last one still points at a live texture, now the new hand.
    setBoard(rig.settings, rig.homeTextures, secondHand, rig.gaugeTextures, rig.soundLists, 2048.0f, 1536.0f, 0.0f, 1);
    EXPECT_EQ(rig.settings.grabTexture.get(), kept);
    EXPECT_EQ(earlier.grabSprite.getTexture(), kept);
    // The kept texture now has the second hand's 8 x 6 size, so the new hand was copied into the
    // same object.
    EXPECT_EQ(kept->getSize(), sf::Vector2u(8, 6));
    // Routes made after the change point at the same object too.
    EXPECT_EQ(rig.makeRoute(2).grabSprite.getTexture(), kept);
}
