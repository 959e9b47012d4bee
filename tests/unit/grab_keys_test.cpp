#include "input/grab_keys.h"

#include <gtest/gtest.h>

namespace {

sf::Event keyEvent(sf::Event::EventType type, sf::Keyboard::Key code)
{
    sf::Event event{};
    event.type = type;
    event.key.code = code;
    return event;
}

const std::array<std::int32_t, 4> keys = {sf::Keyboard::E, sf::Keyboard::P, sf::Keyboard::L, -1};

} // namespace

TEST(GrabKeys, APressBetweenTwoLooksCountsForTheFrame)
{
    using sf::Event;
    const std::vector<Event> events = {
        keyEvent(Event::KeyPressed, sf::Keyboard::Space),    // read by an earlier step
        keyEvent(Event::KeyPressed, sf::Keyboard::E),        // down and up within the frame
        keyEvent(Event::KeyReleased, sf::Keyboard::E),
        keyEvent(Event::KeyReleased, sf::Keyboard::P),       // let go: no press
        keyEvent(Event::KeyPressed, sf::Keyboard::Unknown),  // no route answers to an unknown key
        keyEvent(Event::KeyPressed, sf::Keyboard::D),
    };
    const std::array<bool, 4> none{};
    EXPECT_EQ(grabKeysOfFrame(none, keys, events, 1), (std::array<bool, 4>{true, false, false, false}));
    // A key down as the keyboard stands counts with no event.
    EXPECT_EQ(grabKeysOfFrame({false, false, true, false}, keys, events, 1),
              (std::array<bool, 4>{true, false, true, false}));
    // Events already read by another step are not this frame's.
    EXPECT_EQ(grabKeysOfFrame(none, keys, events, 3), none);
    const std::vector<Event> space = {keyEvent(Event::KeyPressed, sf::Keyboard::Space)};
    EXPECT_EQ(grabKeysOfFrame(none, {sf::Keyboard::Space, -1, -1, -1}, space, 0),
              (std::array<bool, 4>{true, false, false, false}));
}
