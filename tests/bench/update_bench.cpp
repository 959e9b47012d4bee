// Microbenchmarks of the game logic over a whole level with a player who
// catches every creature in time: Game::update (four routes, the stages and
// the scoring) and Route::update alone. Frame times are the rig's fixed 1/60 s.
#include "sim/game_rig.h"
#include "sim/route_rig.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace {

constexpr float levelCapSeconds = 400.0f;

// The key a player who is always in time presses on one route this frame.
bool inTimeKey(const Route& route)
{
    for (const Particle& creature : route.particles) {
        int relative = 0;
        if (!relativeFrame(creature, relative)) continue;
        return relative == 3 && route.grabState == GrabState::Idle;
    }
    return false;
}

void gameUpdateOverALevel(benchmark::State& state)
{
    const int world = static_cast<int>(state.range(0));
    const Player player = inTimePlayer();
    long frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto rig = std::make_unique<GameRig>(world, false);
        state.ResumeTiming();
        const long cap = static_cast<long>(levelCapSeconds / rigFrameTime);
        for (long f = 0; f < cap; ++f) {
            ++frames;
            if (rig->frame(player(rig->game))) break;
        }
        // The rig's teardown is not part of a frame.
        state.PauseTiming();
        rig.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(frames);
    state.counters["frames/level"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
}

void routeUpdateOverALevel(benchmark::State& state)
{
    const int world = static_cast<int>(state.range(0));
    RouteRig rig(world);
    long frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<Route> routes = rig.makeRoutes();
        for (Route& route : routes) route.startRequest = true;
        state.ResumeTiming();
        const long cap = static_cast<long>(levelCapSeconds / rig.dt);
        for (long f = 0; f < cap; ++f) {
            ++frames;
            for (Route& route : routes) rig.frame(route, inTimeKey(route));
        }
        state.PauseTiming();
        routes.clear();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(frames);
}

} // namespace

BENCHMARK(gameUpdateOverALevel)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);
BENCHMARK(routeUpdateOverALevel)->Arg(0)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
