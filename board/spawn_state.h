#pragma once
// The states of a route's spawner (Route::spawnState), which decide on each beat
// whether the route sends a creature and from which animation groups.
enum SpawnState : int {
    // A short random intro: each beat moves on with a chance of one in five.
    SpawnIntroFirst = 0,
    SpawnIntroSecond = 1,
    SpawnIntroLast = 2,
    SpawnFirstCreature = 3,   // sends the first creature, then layered play or explore
    SpawnNormal = 4,          // layered play
    SpawnBackground = 5,      // a burst of easy creatures while another route is in the spotlight
    SpawnSpotlight = 6,       // a burst of hard creatures
    SpawnFinal = 7,           // the final phase of layered play
    SpawnStopped = 8,         // no more creatures: the level is about to end
    SpawnTutorial = 9,        // one creature whenever the tutorial asks
    SpawnExplore = 10,        // explore play
};
