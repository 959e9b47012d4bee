#pragma once
// Which grab keys count in a frame. The keyboard is looked at once a frame, so
// a short press that goes down and up between two looks (a long frame on a
// slow machine, a quick finger) would be lost: a press seen among the frame's
// events counts as a key held for that frame.
#include <SFML/Window/Event.hpp>

#include <array>
#include <cstdint>
#include <vector>

// `downNow`: each route's key as the keyboard stands; `routeKeys`: each route's
// key code (-1 for none); `events`: this frame's events, from `first` on.
std::array<bool, 4> grabKeysOfFrame(const std::array<bool, 4>& downNow, const std::array<std::int32_t, 4>& routeKeys,
                                    const std::vector<sf::Event>& events, std::size_t first);
