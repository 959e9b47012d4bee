// Words and keycaps on the board keep off everything that moves or lights up
// there, on every world, and stay inside the rows every window shape shows.
#include "board/board_obstacles.h"
#include "board/keycap_layout.h"
#include "board/resolution_variants.h"
#include "board/tutorial_layout.h"
#include "game/tutorial_gate.h"
#include "input/key_names.h"
#include "ui/board_keycaps.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// A rectangle in board reference coordinates, with the name failure messages print.
struct Placed {
    std::string what;
    ReferenceBox rect;
};

std::vector<Placed> everythingPlaced()
{
    // Each of the four routes has a board keycap and a tutorial keycap; every tutorial picture
    // follows.
    std::vector<Placed> all;
    for (int r = 0; r < 4; ++r) {
        all.push_back({"board keycap " + std::to_string(r), boardKeycaps[r]});
        all.push_back({"tutorial keycap " + std::to_string(r), tutorialKeycaps[r]});
    }
    for (int k = 0; k < tutorialHeldPictures; ++k) all.push_back({"tutorial picture " + std::to_string(k), tutorialPictureRect(k)});
    return all;
}

const char* kindName(ObstacleKind kind)
{
    // Indexed by the kind's numeric value, so this order has to follow ObstacleKind's values.
    static const char* names[] = {"lane", "pad", "dome", "home", "gauge"};
    return names[static_cast<int>(kind)];
}

} // namespace

TEST(BoardLayout, WordsAndKeycapsKeepOffLanesPadsDomesHomesAndGauges)
{
    for (int world = 0; world < 4; ++world) {
        const std::vector<BoardObstacle> obstacles = boardObstacles(world);
        // A world with no obstacles would let every overlap check pass without testing anything.
        ASSERT_FALSE(obstacles.empty());
        for (const Placed& placed : everythingPlaced())
            for (const BoardObstacle& obstacle : obstacles)
                EXPECT_FALSE(placed.rect.overlaps(obstacle.rect))
                    << placed.what << " covers the " << kindName(obstacle.kind) << " of route " << obstacle.route
                    << " on world " << world;
    }
}

TEST(BoardLayout, EverythingPlacedStaysInTheRowsEveryScreenShows)
{
    for (const Placed& placed : everythingPlaced()) {
        // Tutorial pictures may reach above the safe top by their margin; the right edge is held
        // to 2048, the board width the window mapping test also uses.
        EXPECT_GE(placed.rect.top, boardSafeTop - tutorialPictureMargin) << placed.what;
        EXPECT_LE(placed.rect.bottom(), boardSafeBottom) << placed.what;
        EXPECT_GE(placed.rect.left, 0.0f) << placed.what;
        EXPECT_LE(placed.rect.right(), 2048.0f) << placed.what;
    }
}

TEST(BoardLayout, KeycapsOfOneScreenNeverMeetEachOtherOrTheStepWords)
{
    // Step and hint boxes are always shown, a tutorial keycap only at steps that show its route,
    // and every pair shown must stay apart.
    for (int step = 0; step <= 4; ++step) {
        std::vector<Placed> shown = {{"step box", tutorialStepBox}, {"hint box", tutorialHintBox}};
        for (int r = 0; r < 4; ++r) {
            shown.push_back({"board keycap " + std::to_string(r), boardKeycaps[r]});
            if (tutorialStepShowsRoute(step, r)) shown.push_back({"tutorial keycap " + std::to_string(r), tutorialKeycaps[r]});
        }
        for (size_t i = 0; i < shown.size(); ++i)
            for (size_t j = i + 1; j < shown.size(); ++j)
                EXPECT_FALSE(shown[i].rect.overlaps(shown[j].rect)) << shown[i].what << " / " << shown[j].what << " at step " << step;
    }
}

TEST(BoardLayout, ObstaclesHoldThePadsWhereCreaturesLand)
{
    // A keycap laid on a landing spot must be caught: the pads are where the
    // creatures' endings play.
    for (int world = 0; world < 4; ++world) {
        int pads = 0;
        for (const BoardObstacle& obstacle : boardObstacles(world))
            if (obstacle.kind == ObstacleKind::Pad) {
                ++pads;
                EXPECT_FALSE(clearOfBoard(world, obstacle.rect));
            }
        EXPECT_EQ(pads, 4);
    }
    EXPECT_FALSE(clearOfBoard(0, {547, 397, 40, 40}));   // route 0's landing point
    // Route 0's real keycap passes, so the check does not refuse everything.
    EXPECT_TRUE(clearOfBoard(0, boardKeycaps[0]));
}

TEST(BoardKeycaps, LabelsFollowTheBindingInForce)
{
    struct Case {
        Binding binding;
        const char* label;
    };
    // Fields run input kind, event type, key code, a value left at 0, joystick button. A number
    // key shows its digit alone, a joystick JOY and its button, and key code -1 shows ?.
    const Case cases[] = {
        {{0, 5, keyCodeOfName("E"), 0, 0}, "E"},
        {{0, 5, keyCodeOfName("Q"), 0, 0}, "Q"},   // a rebound key shows its new name
        {{0, 5, keyCodeOfName("Num7"), 0, 0}, "7"},
        {{0, 5, keyCodeOfName("Space"), 0, 0}, "Space"},
        {{2, 13, -1, 0, 3}, "JOY3"},
        {{0, 5, -1, 0, 0}, "?"},
    };
    for (const Case& c : cases) EXPECT_EQ(keycapLabel(c.binding), c.label);
}

TEST(BoardKeycaps, BoardRectanglesLandInTheWindowWhereTheBoardIs)
{
    // 16:9 cut 171 rows from the top; a wider screen centres the board.
    const sf::FloatRect full = boardToWindow({0, 171, 2048, 1152}, fitBoard(1920, 1080), 171);
    EXPECT_FLOAT_EQ(full.left, 0);
    EXPECT_FLOAT_EQ(full.top, 0);
    EXPECT_FLOAT_EQ(full.width, 1920);
    EXPECT_FLOAT_EQ(full.height, 1080);
    // At 2560 wide the height limits the scale, so the board stays 1920 wide and is centred: (2560
    // − 1920) / 2 = 320.
    const sf::FloatRect wide = boardToWindow({0, 171, 2048, 1152}, fitBoard(2560, 1080), 171);
    EXPECT_FLOAT_EQ(wide.left, 320);
    EXPECT_FLOAT_EQ(wide.width, 1920);
}

TEST(TutorialGate, AKeyStartsTheLevelOnlyAfterWellDoneHasShownForItsDelay)
{
    // Scripted keys against the level clock, "Well done!" shown at 10 s.
    TutorialGate gate;
    EXPECT_FALSE(gate.keyStarts(10.0f)) << "before the last catch";
    // open records when "Well done!" showed; later keys are judged against that time.
    gate.open(10.0f);
    struct Key {
        float at;
        bool starts;
    };
    const Key keys[] = {{10.0f, false},   // the catching key itself
                        {10.016f, false}, // its press seen a frame later
                        {10.5f, false},
                        {10.0f + tutorialStartDelay - 0.01f, false},
                        {10.0f + tutorialStartDelay, true},
                        {25.0f, true}};
    // A key 0.01 s short of tutorialStartDelay after opening is refused; one exactly on time
    // starts.
    for (const Key& key : keys) EXPECT_EQ(gate.keyStarts(key.at), key.starts) << key.at;
    gate.reset();
    // reset closes the gate, so even a late key does nothing until open is called again.
    EXPECT_FALSE(gate.keyStarts(25.0f)) << "a new tutorial starts closed";
}
