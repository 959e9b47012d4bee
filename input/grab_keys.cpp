/*
 * Starts from downNow and only ever sets entries to true: each KeyPressed event from index first
 * onward marks every route whose key code matches, and a route with code -1 never matches.
 */
#include "input/grab_keys.h"

std::array<bool, 4> grabKeysOfFrame(const std::array<bool, 4>& downNow, const std::array<std::int32_t, 4>& routeKeys,
                                    const std::vector<sf::Event>& events, std::size_t first)
{
    std::array<bool, 4> keys = downNow;
    for (std::size_t i = first; i < events.size(); ++i) {
        if (events[i].type != sf::Event::KeyPressed) continue;
        for (std::size_t k = 0; k < keys.size(); ++k)
            if (routeKeys[k] >= 0 && events[i].key.code == routeKeys[k]) keys[k] = true;
    }
    return keys;
}
