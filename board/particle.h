#pragma once
// One creature of a route: three hops towards the centre, then an ending (the
// outcome of a grab, or its landing when nobody grabbed it).
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/System/Vector2.hpp>
#include <array>

struct BoardSettings;

class Particle {
public:
    // Emits a creature of `route` with the three hop animations, two steps before
    // the route end, on the level's board (which must outlive it).
    Particle(const BoardSettings& board, int route, int first, int second, int third);
    Particle(const Particle&) = default;
    Particle& operator=(const Particle&) = default;
    virtual ~Particle() = default;

    // Arms a feint (strength > 0) and a fade (strength > 0); the feint draws come first.
    void armTricks(int feintStrength, int fadeStrength);
    // One frame step when 1/12 s has gathered (at most one per call).
    void stepFrame(float dt);

    float frameTimer = 0.0f;
    sf::Vector2f step;
    sf::Vector2f base;
    bool finished = false;
    int result = 0;           // 1 in time, -1 early, -2 late, 0 not caught
    bool feintPending = false;
    bool fadePending = false;
    int feintFrame = 0;
    int fadeFrame = 0;
    int feintStage = 0;
    int fadeStage = 0;
    int fadeLength = 0;
    int fadeDepth = 1;
    bool caught = false;
    int rewind = 0;
    int fadeLeft = 0;
    int frame = 0;            // -5..-1 while an early ending plays its lead-in
    int frameCount = 19;
    int stage = 0;            // 0..2 hops, 3 ending
    int animation = 0;        // -1: hidden, about to be erased
    std::array<int, 3> hops{};
    int route = 0;
    sf::Sprite sprite;
    const BoardSettings* levelBoard = nullptr;

private:
    void setUpSprite();
};

// Base of a creature once it has landed (where its ending plays).
sf::Vector2f landingBase(const BoardSettings& board, int route);
