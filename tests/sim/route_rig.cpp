/*
 * Builds a headless board for route tests: one silent buffer is bound to every looping layer sound
 * of each of the four routes, the board settings get fixed scale and offscreen values before
 * `setBoardLevel` fills them for the world, and routes are made on that board and stepped one
 * fixed frame at a time. `framesFromLanding` reads a creature's timing relative to its landing
 * from its stage and frame.
 */
#include "route_rig.h"

#include "board/board_settings.h"
#include "board/set_board.h"
#include "base/world_tables.h"

RouteRig::RouteRig(int worldIndex, int soundsPerRoute) : world(worldIndex)
{
    // Silence as long as the longest measure (30 s), so a glitch can seek anywhere in it.
    std::vector<sf::Int16> silence(8000 * 31, 0);
    // The silence is mono at 8000 samples a second, so the buffer lasts 31 seconds, one more than
    // the longest measure.
    buffer.loadFromSamples(silence.data(), silence.size(), 1, 8000);

    int track = worldTrack[world];
    soundLists.resize(4);
    for (int route = 0; route < 4; ++route) {
        // A negative `soundsPerRoute` takes the count from the world's track in `layerCount`; any
        // other value gives every route that many sounds.
        int count = soundsPerRoute < 0 ? layerCount[track][route] : soundsPerRoute;
        soundLists[route].resize(static_cast<std::size_t>(count));
        for (LevelSound& sound : soundLists[route]) {
            sound.bind(buffer);
            sound.setLoop(true);
        }
    }

    BoardSettings& board = settings;
    board.creatureScale = 1.0f;
    board.creatureOffsetY = 0.0f;
    board.rectScale = 1.0f;
    board.offscreenX = 2048.0f;
    setBoardLevel(settings, homeTextures, gaugeTextures, soundLists, 2048.0f, 1536.0f, 0.0f, world);
}

RouteRig::~RouteRig()
{
    // Each bound sound is stopped here, before the lists and the buffer they play from are
    // destroyed.
    for (auto& list : soundLists)
        for (LevelSound& sound : list) sound.stop();
}

// The route is built on the rig's own `settings`, so the rig has to outlive every route it makes.
Route RouteRig::makeRoute(int index, float volumeScale) const { return Route(settings, index, volumeScale); }

std::vector<Route> RouteRig::makeRoutes() const
{
    std::vector<Route> routes;
    for (int index = 0; index < 4; ++index) routes.push_back(makeRoute(index));
    return routes;
}

void RouteRig::holdKey(Route& route)
{
    route.holdGrabKey();
}

void RouteRig::frame(Route& route, bool keyDown) const
{
    if (keyDown) holdKey(route);
    route.update(dt);
}

void RouteRig::run(Route& route, float seconds) const
{
    // The time is rounded to whole frames: 0.2 s at 1/60 s a frame is 12 frames.
    int frames = static_cast<int>(seconds / dt + 0.5f);
    for (int i = 0; i < frames; ++i) frame(route);
}

bool framesFromLanding(const Particle& creature, int& frames)
{
    if (creature.caught) return false;
    if (creature.stage == 2) {
        // In the third hop the frame is counted back from the hop's end: with a frameCount of 19,
        // frame 14 gives -5.
        frames = creature.frame - creature.frameCount;
        return true;
    }
    if (creature.stage == 3) {
        frames = creature.frame;
        return true;
    }
    return false;
}
