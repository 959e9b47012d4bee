// Whole levels replayed through the level frame step with a fixed seed, frame
// time and scripted input, compared line by line with the stored transcripts in
// replays/. When the game is meant to play differently, write them anew with
//   ZENTREL_REPLAY_WRITE=1 ctest --test-dir build -R LevelReplay
// and read the difference before committing it.
#include "board/tutorial_layout.h"
#include "sim/game_rig.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

enum class Mode { Normal, Explore, Tutorial };

struct Replay {
    const char* name;
    int world;
    Mode mode;
    unsigned seed;
};

const Replay replays[] = {
    {"world0_normal", 0, Mode::Normal, 101},   {"world1_normal", 1, Mode::Normal, 102},
    {"world2_normal", 2, Mode::Normal, 103},   {"world3_normal", 3, Mode::Normal, 104},
    {"world0_explore", 0, Mode::Explore, 201}, {"world1_explore", 1, Mode::Explore, 202},
    {"world2_explore", 2, Mode::Explore, 203}, {"world3_explore", 3, Mode::Explore, 204},
    {"tutorial", 0, Mode::Tutorial, 301},
};

constexpr long maxFrames = static_cast<long>(1200.0f / rigFrameTime);
// Explore runs play well for this long, then let go of the keys until the gauge runs dry.
constexpr long exploreHandsOffFrame = static_cast<long>(150.0f / rigFrameTime);
// A pause and its end, early in every level: the panel opens, then closes again.
constexpr long pauseFrame = 600;
constexpr long resumeFrame = 700;

// The script's own generator, so the input does not depend on the library's distributions.
class Script {
public:
    explicit Script(unsigned seed) : state(seed) {}
    // 0..999
    unsigned roll()
    {
        state = state * 1103515245u + 12345u;
        return (state >> 16) % 1000u;
    }

private:
    unsigned state;
};

// The frame's input: catches in time with now and then a creature let go by
// or a stray press (explore runs play clean until they let go of the keys),
// and the scripted key events.
LevelFrameInput scriptedInput(const GameRig& rig, const Replay& replay, long frame, Script& script)
{
    LevelFrameInput input;
    input.frameTime = rigFrameTime;
    const Game& game = rig.game;
    const bool handsOff = replay.mode == Mode::Explore && frame >= exploreHandsOffFrame;
    if (!handsOff) {
        input.keysHeld = inTimePlayer()(game);
        for (bool& key : input.keysHeld) {
            const unsigned roll = script.roll();
            if (replay.mode == Mode::Explore) continue;
            if (key && roll < 50) key = false;        // let one go by
            else if (!key && roll == 999) key = true; // a stray press
        }
    }
    if (replay.mode == Mode::Tutorial) {
        // A key starts the lesson; once it is learnt, a key a second turns its
        // rules and starts the level.
        if (frame == 30 ||
            (rig.iface.screen == Tutorial && rig.iface.tutorial.tutorialStep >= tutorialFirstRuleStep && frame % 60 == 0))
            input.events.push_back(keyPress(sf::Keyboard::A));
    } else if (frame == pauseFrame || frame == resumeFrame) {
        input.events.push_back(keyPress(sf::Keyboard::Space));
    }
    return input;
}

struct RouteView {
    int spawnState, score, gaugeLevel, totalHits, tutorialResult;
    bool operator!=(const RouteView& other) const
    {
        return spawnState != other.spawnState || score != other.score || gaugeLevel != other.gaugeLevel ||
               totalHits != other.totalHits || tutorialResult != other.tutorialResult;
    }
};

RouteView viewOf(const Route& route)
{
    return {route.spawnState, route.score, route.gaugeLevel, route.totalHits, static_cast<int>(route.tutorialResult)};
}

std::string play(const Replay& replay)
{
    GameRig rig(replay.world, replay.mode == Mode::Explore, replay.seed, replay.mode == Mode::Tutorial);
    Script script(replay.seed);
    std::ostringstream out;
    out << "replay " << replay.name << " world " << replay.world << " seed " << replay.seed << "\n";
    std::size_t logRead = 0;
    std::vector<RouteView> seen(4, RouteView{-1, -1, -1, -1, -99});
    int screen = rig.iface.screen, tutorialStep = rig.iface.tutorial.tutorialStep;
    bool panel = rig.game.view.panel.shown;
    long frame = 0;
    bool ended = false;
    for (; frame < maxFrames && !ended; ++frame) {
        const LevelFrameOutcome outcome = rig.step(scriptedInput(rig, replay, frame, script));
        ended = outcome.levelEnded;

        const std::string log = rig.logText();
        std::istringstream fresh(log.substr(logRead));
        logRead = log.size();
        for (std::string line; std::getline(fresh, line);)
            out << frame << " log " << line << "\n";
        for (std::size_t r = 0; r < rig.game.routes.size(); ++r) {
            const RouteView now = viewOf(rig.game.routes[r]);
            if (!(now != seen[r])) continue;
            seen[r] = now;
            out << frame << " route " << r << " state " << now.spawnState << " score " << now.score << " gauge "
                << now.gaugeLevel << " hits " << now.totalHits << " tutorial " << now.tutorialResult << "\n";
        }
        for (std::size_t r = 0; r < outcome.missSounds.size(); ++r)
            if (outcome.missSounds[r]) out << frame << " empty grab " << r << "\n";
        if (rig.game.view.panel.shown != panel) {
            panel = rig.game.view.panel.shown;
            out << frame << (panel ? " panel shown" : " panel hidden") << "\n";
        }
        if (rig.iface.screen != screen || rig.iface.tutorial.tutorialStep != tutorialStep) {
            screen = rig.iface.screen;
            tutorialStep = rig.iface.tutorial.tutorialStep;
            out << frame << " screen " << screen << " tutorial step " << tutorialStep << "\n";
        }
    }
    out << "end " << (ended ? "ended" : "cut") << " after " << frame << " frames, score " << rig.game.score
        << ", good " << rig.game.goodHits << ", errors " << rig.game.errorHits << ", total time "
        << rig.game.totalTime << "\n";
    return out.str();
}

std::string transcriptPath(const Replay& replay)
{
    return std::string(ZENTREL_REPLAY_DIR) + "/" + replay.name + ".txt";
}

std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Where two transcripts part, for a short failure message.
std::string firstDifference(const std::string& stored, const std::string& played)
{
    std::istringstream a(stored), b(played);
    std::string lineA, lineB;
    for (int n = 1;; ++n) {
        const bool moreA = static_cast<bool>(std::getline(a, lineA));
        const bool moreB = static_cast<bool>(std::getline(b, lineB));
        if (!moreA && !moreB) return "no difference";
        if (!moreA || !moreB || lineA != lineB)
            return "line " + std::to_string(n) + ":\n  stored: " + (moreA ? lineA : "(end)") +
                   "\n  played: " + (moreB ? lineB : "(end)");
    }
}

} // namespace

TEST(LevelReplay, EveryWorldAndModeAndTheTutorialPlayAsTranscribed)
{
    const char* write = std::getenv("ZENTREL_REPLAY_WRITE");
    const bool writing = write && std::string(write) == "1";
    for (const Replay& replay : replays) {
        SCOPED_TRACE(replay.name);
        const std::string played = play(replay);
        // Each run must be a whole level, or the transcript would pin a cut-off run.
        ASSERT_NE(played.find("\nend ended"), std::string::npos) << played.substr(played.rfind("\nend"));
        const std::string path = transcriptPath(replay);
        if (writing) {
            std::ofstream(path, std::ios::binary) << played;
            continue;
        }
        const std::string stored = readFile(path);
        ASSERT_FALSE(stored.empty()) << "no transcript at " << path << ": write it with ZENTREL_REPLAY_WRITE=1";
        EXPECT_TRUE(stored == played) << path << " differs at " << firstDifference(stored, played);
    }
}
