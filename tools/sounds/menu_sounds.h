#pragma once
// The sounds of the menus, the world drones and the touch sounds of the routes.
#include <vector>

std::vector<float> renderMenuClick();
// The menu background; `full` gives the louder variant with bass and beat.
// Both loop seamlessly: the last sample flows into the first.
std::vector<float> renderMenuLoop(bool full);
// The short "no" of a locked choice.
std::vector<float> renderErrorSound();
// The pad of a world, in the key of its track; loops seamlessly.
std::vector<float> renderDrone(int track);
// The short sound of a grab that caught nothing on a route.
std::vector<float> renderTouchSound(int track, int route);
