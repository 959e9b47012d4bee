#pragma once
// A headless board for driving routes: empty textures, silent bound sounds,
// a fixed frame time and key presses the way the main loop makes them.
#include "audio/level_sound.h"
#include "board/route.h"
#include "board/board_settings.h"

#include <SFML/Audio/SoundBuffer.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <vector>

// A creature's frame counted from its landing (0: the first frame of its
// landing ending; negative in its third hop), or false before its third hop
// and once a grab has judged it.
bool framesFromLanding(const Particle& creature, int& frames);

class RouteRig {
public:
    // soundsPerRoute < 0: as many layer sounds as the world's track has per route.
    explicit RouteRig(int world, int soundsPerRoute = -1);
    ~RouteRig();
    RouteRig(const RouteRig&) = delete;
    RouteRig& operator=(const RouteRig&) = delete;

    Route makeRoute(int index, float volumeScale = 1.0f) const;
    std::vector<Route> makeRoutes() const;

    // One frame of the main loop for a route: key first, then the update.
    void frame(Route& route, bool keyDown = false) const;
    // Frames for `seconds` of play, the key never down.
    void run(Route& route, float seconds) const;
    // What the main loop does while the route's key is down.
    static void holdKey(Route& route);

    LevelSound& sound(int route, int k) { return soundLists[route][k]; }

    int world;
    float dt = 1.0f / 60.0f;
    // Empty lists: even an empty texture would need a graphics context.
    std::vector<sf::Texture> homeTextures;
    std::vector<sf::Texture> gaugeTextures;
    sf::SoundBuffer buffer;
    std::vector<std::vector<LevelSound>> soundLists;
    BoardSettings settings;   // the rig's own board; routes made here stand on it
};
