#include "game/game.h"

#include "base/world_tables.h"

#include <algorithm>
#include <cmath>

namespace {
// Each slot joins the ramp ten seconds after the one before it.
constexpr float rampStepSeconds = 10.0f;

float speedFor(int k)
{
    return static_cast<float>(1.0 + 0.3 * std::sqrt(static_cast<double>(k)));
}
}

void Game::rampExploreDifficulty()
{
    if (routes.size() != 4 || routeOrder.size() != 4)
        return;
    const int n = static_cast<int>(finalTime / rampStepSeconds);
    auto slotRoute = [this](int i) -> Route& { return routes[routeOrder[i]]; };

    switch (worldTrack[world]) {
    case 0:
        for (int i = 0; i < 4; ++i) {
            const int k = n - i;
            if (k > 0)
                slotRoute(i).fadeStrength = std::min(k, 8);
        }
        break;
    case 1:
        for (int i = 0; i < 4; ++i) {
            const int k = n - i;
            if (k <= 0)
                continue;
            // Logged when the slot's feint level changes: the ramp runs every frame.
            Route& route = slotRoute(i);
            const int feint = std::min(k, 6);
            if (route.feintLevel != feint)
                *log << "here ! diff 1 " << k << std::endl;
            route.feintLevel = feint;
        }
        break;
    case 2:
        for (int i = 0; i < 4; ++i) {
            const int k = n - i;
            if (k <= 0)
                continue;
            // Logged when the slot's speed changes: the ramp runs every frame.
            Route& route = slotRoute(i);
            const float speed = speedFor(k);
            if (route.speedFactor != speed)
                *log << "here ! diff 2 " << k << std::endl;
            route.speedFactor = speed;
        }
        break;
    case 3:
        // Feints first, speed from 30 s later, fades from 90 s later, each on its own order.
        for (int i = 0; i < 4; ++i) {
            const int k = n - i;
            if (k > 0)
                routes[routeOrder[routeOrder[i]]].feintLevel = std::min(k, 6);
        }
        for (int i = 0; i < 4; ++i) {
            const int k = n - 3 - i;
            if (k > 0)
                routes[routeOrder[routeOrder[routeOrder[i]]]].speedFactor = speedFor(k);
        }
        for (int i = 0; i < 4; ++i) {
            const int k = n - 9 - i;
            if (k > 0)
                slotRoute(i).fadeStrength = std::min(k, 6);
        }
        break;
    default:
        break;
    }
}
