#pragma once
// The one test of which mouse button a press is, for every screen.
#include <SFML/Window/Event.hpp>

inline bool isLeftClick(const sf::Event& event)
{
    return event.type == sf::Event::MouseButtonPressed && event.mouseButton.button == sf::Mouse::Left;
}

inline bool isRightClick(const sf::Event& event)
{
    return event.type == sf::Event::MouseButtonPressed && event.mouseButton.button == sf::Mouse::Right;
}
