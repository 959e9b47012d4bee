#pragma once
// One corner of the board: the spawner that sends creatures on the beat, the
// grab hand, the score and its 11-segment gauge, the route's music layers with
// their glitch effects, and the home sprite.
#include "audio/level_sound.h"
#include "board/gauge_anim.h"
#include "board/grab_state.h"
#include "board/grab_tally.h"
#include "board/particle.h"
#include "board/tutorial_result.h"

#include <SFML/Graphics/Sprite.hpp>
#include <SFML/System/Vector2.hpp>
#include <vector>

struct BoardSettings;

class Route {
public:
    // Stands on the level's board (world, board scale, textures, sounds), which
    // must be set before and outlive the route.
    Route(const BoardSettings& board, int index, float volumeScale);
    Route(const Route&) = default;
    Route& operator=(const Route&) = default;
    virtual ~Route() = default;

    void update(float dt);
    int levelOf(int score) const;
    void setScore(int n);

    void stopSounds();
    void pauseSounds(bool droneModeFlag);
    void resumeSounds(bool droneModeFlag);
    // Every sound of the route plays at its volume times `gain` (the pause fade).
    void setSoundFade(float gain);

    // Sound k of this route's list: nullptr for -1 or no list; past the end, the last sound.
    LevelSound* sound(int k) const;
    // The drone in explore mode, else the current layer; nullptr when there is none.
    LevelSound* currentSound() const;
    float currentVolume() const;        // 0 without a current sound
    void setCurrentVolume(float volume); // scaled by volumeScale

    // Sends a creature; the tricks form arms a feint and/or a fade.
    void emit(int first, int second, int third);
    void emitWithTricks(int first, int second, int third, int feint, int fade);

    // This run's grabs and outcomes, and the mark of the last grab.
    GrabTally tally;
    GrabMark grabMark;
    int hitStreak = 0;
    int missStreak = 0;
    int bestHitStreak = 0;
    int bestMissStreak = 0;
    int measureHits = 0;
    int measureMisses = 0;
    int totalHits = 0;
    int sessionHits = 0;
    std::vector<Particle> particles;
    int index = 0;
    int track = 0;
    float measureLength = 0.0f;
    sf::Sprite homeSprite;
    sf::Sprite grabSprite;
    std::vector<sf::Sprite> gaugeSprites;
    sf::Vector2f grabBase;
    sf::Vector2f homeBase;
    float speedFactor = 1.0f;
    int score = 0;
    int missTolerance = 0;
    int scoreStep = 1;
    int maxScore = 11;
    bool startRequest = false;
    bool started = false;
    bool firstHit = false;
    bool finalPhase = false;
    bool stopRequest = false;
    bool gaugeRising = false;
    bool homeShown = false;
    bool gaugeEmptyMiss = false;
    bool tutorialRequest = false;
    bool missedGrab = false;
    bool extraLayerPlaying = false;
    bool effectRunning = false;
    bool volumeSliding = false;
    bool gaugeFast = false;
    int feintLevel = 0;
    int fadeStrength = 0;
    TutorialResult tutorialResult = TutorialResult::None;
    GrabState grabState = GrabState::Idle;
    int gaugeLevel = 0;
    int spawnState = 0;
    GaugeAnim gaugeAnim = GaugeAnim::Still;
    int exploreMode = 0;
    bool oddMeasure = false;
    // The layers were started before the level loader had their files: they
    // come in, in step with the measure, once it has.
    bool layersWaitForTheirFiles = false;
    bool finalMiss = false;
    bool finalHit = false;
    int beatsSinceSpawn = 0;
    int spawnWait = 5;
    int effectStep = 0;
    int effectKind = 0;
    int layersPlaying = 0;
    int layerCount = 0;
    int droneSound = -1;
    int measureCue = 0;
    int specialSpawnsLeft = 0;
    int exploreMeasures = 0;
    int currentLayer = -1;
    int nextLayer = -1;
    int extraLayer = 0;
    float volumeStep = 2.0f;
    float volumeScale = 1.0f;
    float homeTimer = 0.0f;
    float gaugeTimer = 0.0f;
    float measureTimer = 0.0f;
    float beatTimer = 0.0f;
    float grabTimer = 0.0f;
    float slideTimer = 0.0f;
    float effectOffset = 0.0f;
    float effectTime = 0.0f;
    float effectDuration = 0.0f;
    float targetVolume = 0.0f;
    float baseVolume = 0.0f;
    const BoardSettings* levelBoard = nullptr;

    // The route's key is down this frame: an idle hand closes, a closed one stays closed.
    void holdGrabKey();

    // The steps of update(), in the order it runs them.
    void updateHome(float dt);
    void updateGauge(float dt);
    void updateVolumeSlide(float dt);
    void updateGrab(float dt);
    void updateSpawner(float dt);
    void updateLayeredMusic(float dt);
    void updateExploreMusic(float dt);
    void updateEffect(float dt);
    void updateCreatures(float dt);

    int difficulty() const { return track; }
    float beatLength() const;
    // Music layers a level asks for.
    int layersWanted(int level) const;
    int grabCode(Particle& creature) const;
    void startGlitch();
    // Where the current sound should be now: the time into the measure, plus a
    // measure in the second half of a two-measure phrase.
    float phrasePosition() const;
    void restartLayers();
    // Starts, in step, the layers restartLayers could not start for want of their files.
    void startLayersLoadedLate();
    // No sound for it, or its file is loaded.
    bool layerLoaded(int layer) const;
    // The current and the next layer both.
    bool layersLoaded() const;
    void relayer();
    void slideVolumeTo(float target, float step);
    // Window position of the middle of gauge segment `segment` (0 the first), full.
    sf::Vector2f gaugeSegmentCentre(int segment) const;

private:
    void spawnBeat();
    void spawn(int groupA, int groupB, int groupC, int previousWait, int margin);
    void catchCreature(Particle& creature, int code);
    void resolveFinished();
    void countOutcome(int result);
    void scoreMiss(int result);
    void scoreCatch();
    void showSegment(int segment, int state);
    sf::Vector2f gaugeSegmentBase(int segment) const;
};
