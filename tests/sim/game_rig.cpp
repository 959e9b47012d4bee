#include "sim/game_rig.h"

#include "board/anim_tables.h"
#include "board/board_settings.h"
#include "game/world_tables.h"

#include <SFML/Audio/OutputSoundFile.hpp>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <random>
#include <stdexcept>
#include <sys/prctl.h>
#include <unistd.h>

namespace {

constexpr float rigWindowWidth = 2048.0f;
constexpr float rigWindowHeight = 1536.0f;
constexpr unsigned sampleRate = 8000;

std::string breakMusicPath(int track)
{
    const std::string n = std::to_string(track + 1);
    return "vo_audio/zentrel_vo" + n + "_waves/zentrel_vo" + n + "_break_scoring.ogg";
}

// Starts a private Xvfb and points DISPLAY at it. The child is told to die with
// this process, so nothing outlives the test run.
bool startPrivateDisplay()
{
    int fds[2];
    if (pipe(fds) != 0)
        return false;
    const pid_t parent = getpid();
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (getppid() != parent)
            _exit(1);
        const int quiet = open("/dev/null", O_WRONLY);
        if (quiet >= 0) {
            dup2(quiet, STDOUT_FILENO);
            dup2(quiet, STDERR_FILENO);
        }
        const std::string fd = std::to_string(fds[1]);
        // -noreset: SFML closes its connection whenever its last texture goes, and a
        // resetting server would refuse the next level's textures for a moment.
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "640x480x24", "-nolisten", "tcp",
               "-noreset", static_cast<char*>(nullptr));
        _exit(127);
    }
    close(fds[1]);
    if (pid < 0) {
        close(fds[0]);
        return false;
    }
    // Xvfb writes the display number it chose, then a line end.
    std::string number;
    char c = 0;
    while (read(fds[0], &c, 1) == 1 && c != '\n')
        number += c;
    close(fds[0]);
    if (number.empty())
        return false;
    setenv("DISPLAY", (":" + number).c_str(), 1);
    return true;
}

} // namespace

bool ensureDisplay()
{
    static const bool ready = [] {
        const char* display = std::getenv("DISPLAY");
        return (display && *display) || startPrivateDisplay();
    }();
    return ready;
}

GameRig::DisplayNeeded::DisplayNeeded()
{
    if (!ensureDisplay())
        throw std::runtime_error("the game's textures need an X display: none is set and Xvfb did not start");
}

void writeBreakMusic(int track, float seconds)
{
    const std::string path = breakMusicPath(track);
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::vector<sf::Int16> samples(static_cast<std::size_t>(seconds * sampleRate), 0);
    sf::OutputSoundFile file;
    if (!file.openFromFile(path, sampleRate, 1))
        throw std::runtime_error("cannot write " + path);
    file.write(samples.data(), samples.size());
}

bool relativeFrame(const Particle& creature, int& relative)
{
    if (creature.caught || creature.finished)
        return false;
    if (creature.stage == 2) {
        if (creature.frame < creature.frameCount - 5)
            return false;
        relative = creature.frame - creature.frameCount;
        return true;
    }
    if (creature.stage == 3) {
        relative = creature.frame;
        return true;
    }
    return false;
}

Player idlePlayer()
{
    return [](const Game&) { return Keys{}; };
}

Player inTimePlayer()
{
    return [](const Game& game) {
        Keys keys{};
        for (std::size_t r = 0; r < game.routes.size() && r < keys.size(); ++r) {
            const Route& route = game.routes[r];
            for (const Particle& creature : route.particles) {
                int relative = 0;
                if (!relativeFrame(creature, relative))
                    continue;
                // Only the first creature in reach decides; never hold a closed hand shut.
                keys[r] = relative == 3 && route.grabState == 0;
                break;
            }
        }
        return keys;
    };
}

Player randomPlayer(unsigned seed, double chance)
{
    auto engine = std::make_shared<std::mt19937>(seed);
    return [engine, chance](const Game&) {
        std::bernoulli_distribution press(chance);
        Keys keys{};
        for (bool& key : keys)
            key = press(*engine);
        return keys;
    };
}

GameRig::GameRig(int world, bool explore, unsigned seed)
    : iface(rigWindowWidth, rigWindowHeight, &logStream), board(world), layerSounds(board.soundLists),
      game(iface, logStream)
{
    srand(seed);
    const int track = worldTrack[world];

    // What the level start of the shell does, minus the pictures and the loader thread.
    writeBreakMusic(track);
    game.world = world;
    game.exploreMode = explore;
    if (!game.loadBreakMusic(track))
        throw std::runtime_error("break music did not open");
    game.music.setLoop(explore);
    iface.screen = explore ? explorePlayScreen : normalPlayScreen;

    droneBuffers.assign(4, board.buffer);
    game.drones.resize(4);
    for (int k = 0; k < 4; ++k)
        game.drones[k].setBuffer(droneBuffers[k]);

    // The creatures' own settings, as start-up publishes them.
    BoardSettings& settings = boardSettings();
    settings.creatureTextures.assign(4, {});
    for (int r = 0; r < 4; ++r)
        settings.creatureTextures[r].resize(normalCount[r] + specialCount);

    game.initRoutes();
    game.startDrone();
}

GameRig::~GameRig()
{
    game.music.stop();
    game.clearRoutes();
}

bool GameRig::frame(const Keys& keys, float dt)
{
    // The touch sound of an empty grab is the shell's to play; here the flag just clears.
    for (Route& route : game.routes)
        route.missedGrab = false;
    if (!iface.resultsShown) {
        for (std::size_t r = 0; r < game.routes.size(); ++r) {
            if (keys[r])
                RouteRig::holdKey(game.routes[r]);
        }
    }
    if (game.paused && !iface.resultsShown)
        game.resumeSession();
    if (!iface.resultsShown)
        game.update(dt);
    return updateLevelClocks(game, iface, dt);
}

RunReport GameRig::run(const Player& player, float maxSeconds)
{
    RunReport report;
    const long maxFrames = static_cast<long>(maxSeconds / rigFrameTime);
    bool finalWasOn = game.finalMusicOn;
    for (long f = 0; f < maxFrames; ++f) {
        const Keys keys = player(game);
        std::array<int, 4> hitsBefore{};
        for (std::size_t r = 0; r < game.routes.size(); ++r)
            hitsBefore[r] = game.routes[r].totalHits;

        const bool ended = frame(keys);
        report.frames = f + 1;

        for (std::size_t r = 0; r < game.routes.size(); ++r) {
            const Route& route = game.routes[r];
            if (route.finalPhase)
                report.finalPhaseCatches += route.totalHits - hitsBefore[r];
            if (route.started || route.layersPlaying > 0)
                report.anyLayerStarted = true;
            if (route.totalHits > hitsBefore[r] && report.firstCatchFrame < 0)
                report.firstCatchFrame = f;
            if (route.gaugeEmptyMiss && report.emptyGaugeMissFrame < 0)
                report.emptyGaugeMissFrame = f;
        }
        if (!game.droneOn) {
            report.droneAlwaysOn = false;
            if (report.droneStopFrame < 0)
                report.droneStopFrame = f;
        }
        if (report.routeZeroFinalFrame < 0 && game.routes[0].spawnState == 7)
            report.routeZeroFinalFrame = f;
        if (!finalWasOn && game.finalMusicOn && report.finalStageFrame < 0)
            report.finalStageFrame = f;
        finalWasOn = game.finalMusicOn;
        bool allStopped = true;
        for (const Route& route : game.routes)
            allStopped = allStopped && route.spawnState == 8;
        if (allStopped && report.spawnStopFrame < 0) {
            report.spawnStopFrame = f;
            report.finalTimeAtSpawnStop = game.finalTime;
        }
        if (ended) {
            report.ended = true;
            report.endFrame = f;
            report.finalTimeAtEnd = game.finalTime;
            break;
        }
    }
    report.score = game.score;
    report.goodHits = game.goodHits;
    report.errorHits = game.errorHits;
    report.log = logText();
    return report;
}
