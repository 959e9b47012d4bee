// Whole levels played through the harness: the shape of a level from the
// silent start to its end, on every world, with scripted players.
#include "sim/game_rig.h"
#include "support/test_support.h"

#include "base/world_tables.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Long enough for a good player to reach the final stage and play it through.
constexpr float levelCapSeconds = 1200.0f;

} // namespace

TEST(GameLevelRun, InTimePlayerCompletesEveryWorld)
{
    for (int world = 0; world < 4; ++world) {
        SCOPED_TRACE(::testing::Message() << "world " << world);
        GameRig rig(world, false, 1000 + world);
        const RunReport report = rig.run(inTimePlayer(), levelCapSeconds);
        const float length = worldLength(world);

        ASSERT_TRUE(report.ended) << "no end after " << report.frames << " frames";
        EXPECT_EQ(countOf(report.log, "first grab !\n"), 1);
        // The drone gives way in the frame of the first catch (it fades out from there).
        EXPECT_GE(report.firstCatchFrame, 0);
        EXPECT_EQ(report.droneStopFrame, report.firstCatchFrame);
        EXPECT_EQ(countOf(report.log, "starting final music!\n"), 1);

        // The final stage begins in the very frame route 0 enters its final phase.
        EXPECT_GE(report.routeZeroFinalFrame, 0);
        EXPECT_EQ(report.finalStageFrame, report.routeZeroFinalFrame);

        // Creatures stop in the first frame past L - 7, the level ends in the first frame past L.
        EXPECT_GT(report.finalTimeAtSpawnStop, length - 7.0f);
        EXPECT_LE(report.finalTimeAtSpawnStop - rigFrameTime, length - 7.0f);
        EXPECT_GT(report.finalTimeAtEnd, length);
        EXPECT_LE(report.finalTimeAtEnd - rigFrameTime, length);

        // Every catch of the final phase is scored.
        EXPECT_GT(report.goodHits, 0);
        EXPECT_EQ(report.goodHits, report.finalPhaseCatches);
        EXPECT_GT(report.score, 0.0f);
        EXPECT_EQ(countOf(report.log, "\nsc"), report.goodHits);
        EXPECT_NE(report.log.find("Explore end. Score: " + std::to_string(static_cast<int>(report.score))),
                  std::string::npos);

        EXPECT_EQ(rig.iface.screen, Results);
        for (const Route& route : rig.game.routes)
            EXPECT_GT(route.levelOf(route.score), 8);
        EXPECT_FALSE(rig.game.finalMusicOn);
        EXPECT_EQ(rig.game.music.getStatus(), sf::SoundSource::Stopped);
        EXPECT_EQ(rig.iface.records.worldProgress[worldTrack[world]], 1.0f);
        EXPECT_EQ(rig.iface.records.worldBestScore[worldTrack[world]],
                  static_cast<float>(static_cast<int>(report.score)));
    }
}

TEST(GameLevelRun, IdlePlayerLeavesTheBoardSilent)
{
    GameRig rig(3, false, 5);
    const RunReport report = rig.run(idlePlayer(), 120.0f);
    EXPECT_FALSE(report.ended);
    EXPECT_TRUE(report.droneAlwaysOn);
    EXPECT_FALSE(report.anyLayerStarted);
    EXPECT_EQ(rig.game.drones[3].getStatus(), sf::SoundSource::Playing);
    EXPECT_EQ(report.log.find("first grab !"), std::string::npos);
    EXPECT_EQ(report.score, 0.0f);
}

TEST(GameLevelRun, IdleExploreRunEndsThroughItsStopRequest)
{
    for (int world = 0; world < 4; ++world) {
        SCOPED_TRACE(::testing::Message() << "world " << world);
        GameRig rig(world, true, 20 + world);
        const RunReport report = rig.run(idlePlayer(), 600.0f);
        ASSERT_TRUE(report.ended);
        // The result shows in the frame the empty gauge is missed.
        EXPECT_GE(report.emptyGaugeMissFrame, 0);
        EXPECT_EQ(report.endFrame, report.emptyGaugeMissFrame);
        EXPECT_EQ(rig.iface.screen, Results);
        EXPECT_FALSE(report.anyLayerStarted);
        EXPECT_TRUE(report.droneAlwaysOn);
        EXPECT_EQ(report.finalStageFrame, -1);
        EXPECT_EQ(report.score, 0.0f);
        EXPECT_EQ(rig.iface.records.worldBestTime[worldTrack[world]], rig.game.totalTime);
        EXPECT_EQ(rig.iface.records.worldProgress[worldTrack[world]], 0.0f);
    }
}

TEST(GameLevelRun, SameSeedAndPlayerPlayTheSameLevel)
{
    struct Case {
        int world;
        bool explore;
        bool random;
    };
    const Case cases[] = {{1, false, false}, {2, false, true}, {1, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "world " << c.world << (c.explore ? " explore" : " normal"));
        RunReport first, second;
        {
            GameRig rig(c.world, c.explore, 99);
            first = rig.run(c.random ? randomPlayer(4, 0.05) : inTimePlayer(), 400.0f);
        }
        {
            GameRig rig(c.world, c.explore, 99);
            second = rig.run(c.random ? randomPlayer(4, 0.05) : inTimePlayer(), 400.0f);
        }
        EXPECT_GT(countOf(first.log, "\n"), 5);
        EXPECT_EQ(first.log, second.log);
        EXPECT_EQ(first.score, second.score);
        EXPECT_EQ(first.frames, second.frames);
    }
}

TEST(GameLevelRun, InTimePlayerReachesTheExploreFinalStage)
{
    GameRig rig(1, true, 8);
    const RunReport report = rig.run(inTimePlayer(), 400.0f);
    ASSERT_GE(report.finalStageFrame, 0) << report.log;
    EXPECT_NE(report.log.find("final stage\nJUST SET TIMER EXPLORE TO 112\n"), std::string::npos);
    EXPECT_EQ(report.log.find("starting final music!"), std::string::npos);
    EXPECT_EQ(report.score, 0.0f);
    EXPECT_EQ(report.goodHits, 0);
}
