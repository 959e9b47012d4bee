#pragma once
// The level being played: the four routes of the board, the level's counters,
// clocks and score, the world's break music and the drones that play while the
// board is silent. One Game lives for the whole run; every level start rebuilds
// only its routes.
#include "audio/sound_fade.h"
#include "audio/sound_switch.h"
#include "board/route.h"
#include "game/level_view.h"

#include <SFML/Audio/Music.hpp>
#include <SFML/Audio/Sound.hpp>
#include <ostream>
#include <string>
#include <vector>

struct BoardSettings;

class Game {
public:
    // The board is the level's: every level start builds the routes on it.
    // Every volume is multiplied by the sound switch's.
    Game(SoundSwitch& sound, std::ostream& log, const BoardSettings& board);
    virtual ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // --- level set-up (game_setup.cpp) ---
    void initRoutes();
    void clearRoutes();

    // --- one frame of play and the stages (game_update.cpp) ---
    void update(float dt);
    void enterFinalStage();

    // --- explore mode: harder every ten seconds of final stage (explore_ramp.cpp) ---
    void rampExploreDifficulty();

    // The catches in time in a row, across the routes, from a route's tally
    // before and after its frame.
    void followStreak(const GrabTally& before, const GrabTally& after);
    // Each route's tally, grab mark and gauge level into the view.
    void showRoutesInView();

    // --- scoring and the measure evaluation (scoring.cpp) ---
    void addGoodHit();
    void specialCheck();

    // --- music, drones, pause and mute (music.cpp) ---
    bool loadBreakMusic(int track);
    // A drone starts silent and fades in; at the first catch it fades out and
    // stops when it is silent. updateDroneFade, with the frame time, drives both.
    void startDrone();
    void stopDrones();
    void fadeOutDrone();
    void updateDroneFade(float dt);
    // Playing, or still fading out.
    bool droneHeard() const;
    void pauseDrone();
    void resumeDrone();
    // The world stops at once; the sounds fade out and are then paused where
    // they are. Resuming plays them again, fading in to the volumes they had.
    // updatePauseFade, with the frame time, drives both, paused or not.
    void pauseSession();
    void resumeSession();
    void updatePauseFade(float dt);
    void toggleMute();
    void loopExploreMusic();
    // The break music's volume, under the pause fade.
    void setMusicVolume(float volume);

    bool hasDrone() const;
    void applyDroneVolume();
    void applyPauseGain();

    std::vector<sf::Sound> drones;
    sf::Music music;
    std::vector<Route> routes;
    std::vector<int> routeOrder;
    int world = 0;
    int currentDrone = 0;
    int routesAtTop = 0;        // routes above finalStageLevel in this frame
    bool finalStageEntered = false; // from then on no route is counted
    int silentRoutes = 0;
    int goodHits = 0;
    int errorHits = 0;
    float score = 0.0f;
    bool exploreMode = false;
    bool stopRequested = false;
    bool finalMusicOn = false;
    bool tutorialRequested = false;
    bool droneOn = false;
    bool droneFading = false;
    bool droneWaitsForLayers = false;   // a first catch came before the layers' files: the drone plays on
    FadeLevel droneFade{0.0f, 0.0f};   // the drone's own fade in and out
    enum class PauseFade { None, Out, In };
    PauseFade pauseFade = PauseFade::None;
    FadeLevel pauseGain;          // every sound of the level plays at its volume times this
    bool soundsPaused = false;    // the pause fade is over and the sounds are paused
    float musicVolume = 100.0f;   // as last set, before the pause fade
    bool startRequested = false;
    bool paused = false;
    bool finishRequested = false;
    float totalTime = 0.0f;
    float finalTime = 0.0f;
    float exploreTimer = 0.0f;
    int loopsPlayed = 0;
    float tickTimer = 0.0f;
    LevelView view;   // what the level shows
    SoundSwitch* sound;
    std::ostream* log;
    const BoardSettings* board;
    std::vector<int> checkHits;
    std::vector<int> checkMisses;
};

// The random draws of a level start, each a fresh vector of four ints.
std::vector<int> shuffledRouteOrder();
std::vector<int> randomExploreLayers();
std::vector<int> exploreStartLevels(int world);

// Break length in seconds of a world's music.
float worldLength(int world);
// The break music file of a track.
std::string breakMusicFile(int track);
