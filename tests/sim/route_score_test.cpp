/*
 * Checks how a route scores finished creatures, animates its gauge, chooses and switches its music
 * layers, runs glitch effects on the volume and playing offset, and controls its sounds.
 * `finishCreature` adds a creature that is already finished with a chosen result and runs
 * `updateCreatures` with no time step, so scoring happens at once. Music tests first set
 * `startRequest` and call `updateLayeredMusic(0)` to start the sounds; later calls with an elapsed
 * time longer than a measure cross one boundary each. Tests of random glitches and drones reseed
 * `std::rand` so they can predict the route's draws.
 */
#include "route_rig.h"

#include "board/spawn_state.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

namespace {

// Finishes a creature with `result` and lets the route score it.
void finishCreature(Route& route, int result)
{
    route.emit(0, 0, 0);
    route.particles.back().finished = true;
    route.particles.back().result = result;
    // A zero time step: the route acts on the finished flag alone, scoring the creature and taking
    // it off the list.
    route.updateCreatures(0.0f);
}

// Gauge ticks until the top segment is still again.
void settleGauge(Route& route)
{
    // The 40-tick cap (8 s of gauge time) stops the loop on a gauge that never settles.
    for (int i = 0; i < 40 && route.gaugeAnim != GaugeAnim::Still; ++i) route.updateGauge(0.2f);
}

} // namespace

TEST(RouteScore, MissToleranceBeforeTheScoreDrops)
{
    struct Case { int world, tolerance; };
    // Worlds 1, 3 and 0 absorb two, one and no misses before each further miss takes a point.
    for (const Case c : {Case{1, 2}, Case{3, 1}, Case{0, 0}}) {
        RouteRig rig(c.world);
        Route route = rig.makeRoute(2);
        route.score = 5;
        std::vector<int> scores;
        for (int miss = 0; miss < 4; ++miss) {
            // Results 0 and -2 alternate; both count as misses, so the streak reaches 4.
            finishCreature(route, miss % 2 == 0 ? 0 : -2);
            scores.push_back(route.score);
        }
        std::vector<int> expected;
        // With tolerance 2 the scores after each miss are 5, 5, 4, 3; with tolerance 0 they are 4,
        // 3, 2, 1.
        for (int miss = 1; miss <= 4; ++miss) expected.push_back(5 - std::max(0, miss - c.tolerance));
        EXPECT_EQ(scores, expected) << "world " << c.world;
        EXPECT_EQ(route.missStreak, 4);
        EXPECT_EQ(route.bestMissStreak, 4);
        EXPECT_EQ(route.measureMisses, 4);
        // Result 1 is a catch: it clears the miss streak and starts a hit streak, while the best
        // miss streak stays at 4.
        finishCreature(route, 1); // a catch ends the streak
        EXPECT_EQ(route.missStreak, 0);
        EXPECT_EQ(route.hitStreak, 1);
    }
}

TEST(RouteScore, FinalPhaseAndTutorialResults)
{
    RouteRig rig(1);
    Route route = rig.makeRoute(0);
    route.finalPhase = true;
    route.score = 7;
    finishCreature(route, 1);
    finishCreature(route, -1);
    // In the final phase neither a catch nor a miss changes the score; each only sets its flag,
    // and the miss starts no glitch.
    EXPECT_EQ(route.score, 7);
    EXPECT_TRUE(route.finalHit);
    EXPECT_TRUE(route.finalMiss);
    EXPECT_FALSE(route.effectRunning);

    Route tutorial = rig.makeRoute(1);
    tutorial.spawnState = SpawnTutorial;
    // Each finish overwrites the tutorial result: -2 is late, -1 early, 0 landed and 1 caught.
    finishCreature(tutorial, -2);
    EXPECT_EQ(tutorial.tutorialResult, TutorialResult::Late);
    finishCreature(tutorial, -1);
    EXPECT_EQ(tutorial.tutorialResult, TutorialResult::Early);
    finishCreature(tutorial, 0);
    EXPECT_EQ(tutorial.tutorialResult, TutorialResult::Landed);
    finishCreature(tutorial, 1);
    EXPECT_EQ(tutorial.tutorialResult, TutorialResult::Caught);
}

TEST(RouteScore, GaugeRisesFallsAndFlickers)
{
    RouteRig rig(1); // two points a level
    Route route = rig.makeRoute(1);
    // From a still, empty gauge a score of one level starts the rise animation straight away.
    route.setScore(1);
    EXPECT_EQ(route.gaugeAnim, GaugeAnim::RiseEmpty);
    std::vector<int> anims;
    for (int i = 0; i < 4; ++i) {
        route.updateGauge(0.17f);
        anims.push_back(static_cast<int>(route.gaugeAnim));
    }
    // After three 0.17 s ticks the rise is done and the level is already 1; the fourth tick
    // changes nothing.
    EXPECT_EQ(anims, (std::vector<int>{1, 2, 3, 3}));
    EXPECT_EQ(route.gaugeLevel, 1);

    route.setScore(2);
    settleGauge(route);
    EXPECT_EQ(route.gaugeLevel, 2);
    route.setScore(3); // same level: the top segment flickers at double speed
    EXPECT_TRUE(route.gaugeFast);
    EXPECT_EQ(route.gaugeAnim, GaugeAnim::FallHalf);
    settleGauge(route);
    EXPECT_EQ(route.gaugeLevel, 2);

    // From score 3 (level 2) to 0 the gauge first plays the top segment's fall at level 2.
    route.setScore(0);
    EXPECT_EQ(route.gaugeAnim, GaugeAnim::FallHalf);
    anims.clear();
    for (int i = 0; i < 6; ++i) {
        route.updateGauge(0.17f);
        // Animation and level packed in one number: -198 is animation -2 at level 2, and 201 is
        // animation 2 at level 1.
        anims.push_back(static_cast<int>(route.gaugeAnim) * 100 + route.gaugeLevel);
    }
    // -1 -> -2 -> -3 -> -4, then one level down at the top's full state, then still.
    EXPECT_EQ(anims, (std::vector<int>{-198, -298, -398, 201, 301, 301}));

    // The gauge follows the score over a run of changes.
    for (int score : {9, 18, 22, 17, 4, 0}) {
        route.setScore(score);
        // The loop has no cap: it ends only once the gauge is still at the level of the current
        // score.
        while (route.gaugeLevel != route.levelOf(route.score) || route.gaugeAnim != GaugeAnim::Still) {
            route.updateGauge(0.17f);
            // When the gauge settles short of the score's level, the same score is set again so
            // the gauge starts its next step toward it.
            if (route.gaugeAnim == GaugeAnim::Still && route.gaugeLevel != route.levelOf(route.score)) route.setScore(route.score);
        }
        EXPECT_EQ(route.gaugeLevel, route.levelOf(score));
    }
}

TEST(RouteScore, ExploreMissesLowerTheGaugeAndMarkAnEmptyOne)
{
    RouteRig rig(2);
    Route route = rig.makeRoute(3);
    route.exploreMode = 1;
    route.gaugeLevel = 1;
    // In explore mode a miss at level 1 only lowers the gauge; nothing marks an empty gauge yet.
    finishCreature(route, 0);
    EXPECT_FALSE(route.gaugeEmptyMiss);
    settleGauge(route);
    EXPECT_EQ(route.gaugeLevel, 0);
    // A miss while the gauge is already at 0 sets the empty-miss flag instead of lowering it.
    finishCreature(route, -1);
    EXPECT_TRUE(route.gaugeEmptyMiss);
    settleGauge(route);
    EXPECT_EQ(route.gaugeLevel, 0); // never below empty
    // In explore mode a catch scores nothing and counts no hit.
    finishCreature(route, 1);
    EXPECT_EQ(route.score, 0);
    EXPECT_EQ(route.totalHits, 0);
}

TEST(RouteScore, FinalWaveOfTheGauge)
{
    RouteRig rig(1);
    Route route = rig.makeRoute(0);
    route.spawnState = SpawnFinal;
    route.gaugeLevel = 9;
    int top = 0, bottom = 10;
    // 400 ticks of 0.17 s (68 s of gauge time) are enough for the final wave to reach both the
    // full and the empty gauge.
    for (int i = 0; i < 400; ++i) {
        route.updateGauge(0.17f);
        top = std::max(top, route.gaugeLevel);
        bottom = std::min(bottom, route.gaugeLevel);
    }
    EXPECT_EQ(top, 10);
    EXPECT_EQ(bottom, 0);
}

TEST(RouteScore, LayersWantedByLevel)
{
    RouteRig rig(1); // seven layers a route
    Route big = rig.makeRoute(0);
    RouteRig other(0); // five layers on route 0, six on route 3
    Route small = other.makeRoute(0);
    Route six = other.makeRoute(3);
    std::vector<int> bigLayers, smallLayers, sixLayers;
    for (int level = 0; level <= 10; ++level) {
        bigLayers.push_back(big.layersWanted(level));
        smallLayers.push_back(small.layersWanted(level));
        sixLayers.push_back(six.layersWanted(level));
    }
    // Level 0 always wants no layers and level 10 wants all seven; the levels in between follow
    // this table.
    EXPECT_EQ(bigLayers, (std::vector<int>{0, 1, 2, 2, 3, 4, 4, 5, 6, 6, 7}));
    EXPECT_EQ(smallLayers, (std::vector<int>{0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5}));
    // The six-layer route wants the same as the seven-layer one up to level 9 but stops at 6 for
    // level 10.
    EXPECT_EQ(sixLayers, (std::vector<int>{0, 1, 2, 2, 3, 4, 4, 5, 6, 6, 6}));
}

TEST(RouteScore, LayersRiseAtOnceAndDropAtTheMeasure)
{
    RouteRig rig(1); // track 0: 6.85 s measures, seven layers
    Route route = rig.makeRoute(1);
    route.startRequest = true;
    // Starting brings up layer 0 silently as the next layer; no layer is current until the score
    // asks for one.
    route.updateLayeredMusic(0.0f);
    EXPECT_TRUE(route.started);
    EXPECT_EQ(route.currentLayer, -1);
    EXPECT_EQ(route.nextLayer, 0);
    EXPECT_EQ(rig.sound(1, 0).getStatus(), sf::SoundSource::Playing);
    EXPECT_FLOAT_EQ(rig.sound(1, 0).getVolume(), 0.0f);

    // Raising the level adds its layer at once rather than waiting for the measure, at full layer
    // volume 50.
    route.setScore(1); // level 1: one layer, brought up at once
    EXPECT_EQ(route.layersPlaying, 1);
    EXPECT_EQ(route.currentLayer, 0);
    EXPECT_FLOAT_EQ(rig.sound(1, 0).getVolume(), 50.0f);

    // At the measure the next layer starts silently beside it.
    route.updateLayeredMusic(6.9f);
    // 6.9 s is just past the 6.85 s measure, so exactly one boundary is crossed.
    EXPECT_EQ(route.currentLayer, 0);
    EXPECT_EQ(route.nextLayer, 1);
    EXPECT_EQ(rig.sound(1, 1).getStatus(), sf::SoundSource::Playing);
    EXPECT_FLOAT_EQ(rig.sound(1, 1).getVolume(), 0.0f);
    EXPECT_TRUE(route.oddMeasure);

    // Level 2 makes the waiting layer 1 current at full volume and stops layer 0.
    route.setScore(3); // level 2: two layers; the old current stops
    EXPECT_EQ(route.layersPlaying, 2);
    EXPECT_EQ(route.currentLayer, 1);
    EXPECT_EQ(rig.sound(1, 0).getStatus(), sf::SoundSource::Stopped);
    EXPECT_FLOAT_EQ(rig.sound(1, 1).getVolume(), 50.0f);

    // A drop is not applied at once: the volume slides down to half (25) and both layers keep
    // playing.
    route.setScore(1); // back to one layer: quieter now, dropped at the next measure
    EXPECT_FLOAT_EQ(route.baseVolume, 25.0f);
    EXPECT_TRUE(route.volumeSliding);
    EXPECT_FLOAT_EQ(route.targetVolume, 25.0f);
    EXPECT_EQ(route.layersPlaying, 2);
    // At the next boundary the layer count falls to one, layer 0 plays again at 50 and the slide
    // is over.
    route.updateLayeredMusic(6.9f);
    EXPECT_EQ(route.layersPlaying, 1);
    EXPECT_EQ(route.currentLayer, 0);
    EXPECT_EQ(route.nextLayer, 1);
    EXPECT_FLOAT_EQ(rig.sound(1, 0).getVolume(), 50.0f);
    EXPECT_FALSE(route.volumeSliding);
}

TEST(RouteScore, MeasureCueAndStopRequest)
{
    RouteRig rig(3); // track 1
    Route route = rig.makeRoute(2);
    route.score = 4;
    route.startRequest = true;
    route.spawnState = SpawnNormal;
    route.updateLayeredMusic(0.0f);
    EXPECT_EQ(route.layersPlaying, 1);
    route.layersPlaying = 2;
    route.measureHits = 3;
    // 12.9 s leaves the timer less than half a second before the track-1 measure ends; because
    // layers are playing, the cue is raised.
    route.updateLayeredMusic(12.9f);
    EXPECT_EQ(route.measureCue, 1); // the last half second began with layers playing
    // Crossing the boundary clears the cue and resets the measure's hit count.
    route.updateLayeredMusic(0.5f);
    EXPECT_EQ(route.measureCue, 0);
    EXPECT_EQ(route.measureHits, 0);

    route.stopRequest = true;
    // A stop request is honoured at the measure boundary: the route enters its final phase and
    // final spawning.
    route.updateLayeredMusic(13.3f);
    EXPECT_TRUE(route.finalPhase);
    EXPECT_EQ(route.spawnState, SpawnFinal);
}

TEST(RouteScore, ExtraLayersOfTheFirstRouteInTrackTwo)
{
    RouteRig rig(2);
    Route route = rig.makeRoute(0);
    route.startRequest = true;
    route.updateLayeredMusic(0.0f);
    route.setScore(1);
    route.updateLayeredMusic(15.3f); // even measure: nothing but the flip
    EXPECT_TRUE(route.oddMeasure);
    EXPECT_EQ(route.nextLayer, 0);
    // An extra layer only takes effect at an odd measure boundary; setting it in the even one
    // would change nothing.
    route.extraLayer = 2;
    route.updateLayeredMusic(15.3f); // odd measure: the extra sound takes over
    EXPECT_TRUE(route.extraLayerPlaying);
    EXPECT_EQ(route.currentLayer, 5);
    EXPECT_EQ(route.nextLayer, 0);
    // The extra sound plays from index 5 of route 0's list, beside its ordinary layers.
    EXPECT_EQ(rig.sound(0, 5).getStatus(), sf::SoundSource::Playing);
    // Two more boundaries: the even one only flips the parity, the odd one brings the layers back.
    route.updateLayeredMusic(15.3f);
    route.updateLayeredMusic(15.3f); // the next odd measure goes back to the layers
    EXPECT_FALSE(route.extraLayerPlaying);
    EXPECT_EQ(route.currentLayer, 0);
    EXPECT_EQ(route.nextLayer, 1);
}

TEST(RouteScore, GlitchEffectsOnTheVolume)
{
    RouteRig rig(1);
    struct Case { int kind; float duration; std::vector<float> volumes; };
    const Case cases[] = {
        // gate, 0.2 s a step, then back to the base volume
        {3, 1.0f, {90, 0, 0, 10, 30, 30, 30}},
        // fade-out from the base volume, one step a read here; the end restores it
        {2, 0.5f, {30, 20, 10, 30, 30, 30, 30}},
    };
    for (const Case& c : cases) {
        Route route = rig.makeRoute(1);
        route.startRequest = true;
        route.score = 2;
        route.updateLayeredMusic(0.0f);
        route.baseVolume = 30.0f;
        route.effectRunning = true;
        route.effectKind = c.kind;
        route.effectDuration = c.duration;
        std::vector<float> volumes;
        for (int i = 0; i < 7; ++i) {
            // The first step is short so the first read shows the effect just begun; the rest are
            // 0.2 s apart, 1.21 s in all.
            route.updateEffect(i == 0 ? 0.01f : 0.2f);
            volumes.push_back(std::round(route.currentVolume()));
        }
        EXPECT_EQ(volumes, c.volumes) << "kind " << c.kind;
        // Both effects end within the seven steps, with the volume back at the base of 30.
        EXPECT_FALSE(route.effectRunning);
    }

    // Wobble follows the sine over its length.
    Route route = rig.makeRoute(1);
    route.startRequest = true;
    route.score = 2;
    route.updateLayeredMusic(0.0f);
    route.effectRunning = true;
    route.effectKind = 1;
    route.effectDuration = 0.5f;
    route.updateEffect(0.0125f);
    // The wobble is 50 + 50·sin(t·10π/duration); at t = 0.0125 s of 0.5 s the angle is π/4, so the
    // volume is about 85.36.
    EXPECT_NEAR(route.currentVolume(), 50.0f + 50.0f * std::sin(0.0125f * 31.41592653589793f / 0.5f), 0.01f);
}

TEST(RouteScore, MissStartsAGlitchOnlyInPlayWithTimeLeft)
{
    RouteRig rig(1);
    for (unsigned seed = 1; seed <= 8; ++seed) {
        Route route = rig.makeRoute(2);
        route.spawnState = SpawnNormal;
        route.measureTimer = 2.0f;
        std::srand(seed);
        // The test repeats the route's own draws: kind first, then, for kinds 0 to 2, the
        // duration.
        int kind = std::rand() % 4;
        // Kind 3 lasts 1 s, kind 0 takes 0.1, 0.3, 0.5 or 0.7 s, and kinds 1 and 2 take 0.5, 0.9
        // or 1.3 s.
        float duration = kind == 3 ? 1.0f
                         : kind == 0 ? static_cast<float>(std::rand() % 4) * 0.2f + 0.1f
                                     : static_cast<float>(std::rand() % 3) * 0.4f + 0.5f;
        // Reseeding with the same seed makes the route's draws inside `finishCreature` match the
        // ones just made.
        std::srand(seed);
        finishCreature(route, 0);
        EXPECT_TRUE(route.effectRunning);
        EXPECT_EQ(route.effectKind, kind);
        EXPECT_FLOAT_EQ(route.effectDuration, duration);
        // The glitch starts from the point the measure has reached, 2 s.
        EXPECT_FLOAT_EQ(route.effectOffset, 2.0f);
    }
    Route late = rig.makeRoute(2);
    late.spawnState = SpawnNormal;
    // World 1's measures last 6.85 s, so at 6.0 s less than a second is left and no glitch starts.
    late.measureTimer = 6.0f; // less than a second of the measure left
    finishCreature(late, 0);
    EXPECT_FALSE(late.effectRunning);
    Route burst = rig.makeRoute(2);
    // A miss in spotlight spawning starts no glitch, even with time left in the measure.
    burst.spawnState = SpawnSpotlight;
    finishCreature(burst, 0);
    EXPECT_FALSE(burst.effectRunning);
}

TEST(RouteScore, VolumeSlide)
{
    RouteRig rig(1);
    Route route = rig.makeRoute(0);
    route.startRequest = true;
    route.score = 1;
    route.updateLayeredMusic(0.0f);
    // The slide starts from the one-layer volume of 50; each 0.06 s update moves it by 2 toward
    // 44.
    route.slideVolumeTo(44.0f, 2.0f);
    int steps = 0;
    while (route.volumeSliding && steps < 100) {
        route.updateVolumeSlide(0.06f);
        ++steps;
    }
    EXPECT_EQ(steps, 4); // 48, 46, 44, then settled
    EXPECT_FLOAT_EQ(route.currentVolume(), 44.0f);
}

TEST(RouteScore, ExploreDronesAndTheirEnd)
{
    RouteRig rig(1, 5); // track 0: five explore measures; five sounds, so drone 5 is the last
    Route route = rig.makeRoute(1);
    route.exploreMode = 1;
    route.droneSound = 5;
    route.startRequest = true;
    // Starting explore music plays the drone at 10 and slides it up in steps of 1.
    route.updateExploreMusic(0.0f);
    EXPECT_TRUE(route.started);
    // With drone 5 the sound at index 4 is the one that plays.
    EXPECT_EQ(rig.sound(1, 4).getStatus(), sf::SoundSource::Playing);
    EXPECT_FLOAT_EQ(route.currentVolume(), 10.0f);
    EXPECT_TRUE(route.volumeSliding);
    EXPECT_FLOAT_EQ(route.volumeStep, 1.0f);

    // Each explore measure draws its next drone from 1 to 5; reseeding lets the test predict the
    // four draws.
    std::srand(4);
    std::vector<int> drones;
    for (int i = 0; i < 4; ++i) drones.push_back(std::rand() % 5 + 1);
    std::srand(4);
    std::vector<int> seen;
    for (int i = 0; i < 4; ++i) {
        route.updateExploreMusic(6.9f);
        seen.push_back(route.droneSound);
        // Each boundary leaves the drone at full volume 50.
        EXPECT_FLOAT_EQ(route.currentVolume(), 50.0f);
    }
    EXPECT_EQ(seen, drones);
    EXPECT_FALSE(route.finalPhase);
    // The fifth boundary ends the five explore measures: the route enters its final phase and the
    // score is set to 100.
    route.updateExploreMusic(6.9f);
    EXPECT_TRUE(route.finalPhase);
    EXPECT_EQ(route.score, 100);
}

TEST(RouteScore, PauseResumeAndStop)
{
    RouteRig rig(1);
    Route route = rig.makeRoute(3);
    route.startRequest = true;
    route.score = 1;
    route.updateLayeredMusic(0.0f);
    // With `false` the layer sounds are paused; at score 1 these are the current layer 0 and the
    // waiting layer 1.
    route.pauseSounds(false);
    EXPECT_EQ(rig.sound(3, 0).getStatus(), sf::SoundSource::Paused);
    EXPECT_EQ(rig.sound(3, 1).getStatus(), sf::SoundSource::Paused);
    route.resumeSounds(false);
    EXPECT_EQ(rig.sound(3, 0).getStatus(), sf::SoundSource::Playing);
    // Stopping covers all seven of the route's sounds, even those that never played.
    route.stopSounds();
    for (int k = 0; k < 7; ++k) EXPECT_EQ(rig.sound(3, k).getStatus(), sf::SoundSource::Stopped);

    // In explore mode the drone is what pauses and resumes.
    Route drone = rig.makeRoute(2);
    drone.exploreMode = 1;
    drone.droneSound = 3;
    drone.startRequest = true;
    drone.updateExploreMusic(0.0f);
    // With `true` the drone sound is paused rather than the layers.
    drone.pauseSounds(true);
    EXPECT_EQ(rig.sound(2, 3).getStatus(), sf::SoundSource::Paused);
    drone.resumeSounds(true);
    EXPECT_EQ(rig.sound(2, 3).getStatus(), sf::SoundSource::Playing);
}

TEST(RouteScore, StutterJumpsBackThenRejoinsTheMeasure)
{
    RouteRig rig(0); // 30 s measures
    Route route = rig.makeRoute(0);
    route.startRequest = true;
    route.score = 1;
    route.updateLayeredMusic(0.0f);
    // 12 s is well inside world 0's 30 s measures and the 31 s buffer, so both seeks land in the
    // sound.
    route.measureTimer = 12.0f;
    route.effectRunning = true;
    route.effectKind = 0;
    route.effectDuration = 0.3f;
    route.effectOffset = 5.0f;
    // The stutter seeks the current sound to the effect offset, 5 s.
    route.updateEffect(0.05f);
    EXPECT_NEAR(route.currentSound()->getPlayingOffset().asSeconds(), 5.0f, 0.1f);
    // When the stutter ends, the sound goes back to the measure timer's position, 12 s, not to
    // where the stutter left it.
    route.updateEffect(0.3f);
    EXPECT_FALSE(route.effectRunning);
    EXPECT_NEAR(route.currentSound()->getPlayingOffset().asSeconds(), 12.0f, 0.1f);
}

TEST(RouteScore, ATwoMeasurePhraseStartsWholeAfterTheBoardFellSilent)
{
    // CUBES of track 2 plays two-measure phrases. Silenced after an odd number
    // of measures (as the game does when every score is back at zero), it
    // starts its phrase again at the next first catch: the first boundary after
    // that is the phrase's middle, and a glitch seeks within its first half.
    RouteRig rig(2);
    Route route = rig.makeRoute(0);
    route.spawnState = SpawnNormal;
    route.startRequest = true;
    route.score = 1;
    route.updateLayeredMusic(0.0f);
    const float measure = route.measureLength;
    // Just over one measure crosses a single boundary, leaving the parity odd.
    route.updateLayeredMusic(measure + 0.1f);   // one boundary: the parity is now odd
    ASSERT_TRUE(route.oddMeasure);
    // Stopping the sounds and clearing `started` and both layers leaves the route as it was before
    // its first start.
    route.stopSounds();
    route.started = false;
    route.currentLayer = -1;
    route.nextLayer = -1;

    route.startRequest = true;
    route.updateLayeredMusic(0.0f);
    // Half a measure after the restart the phrase position shows the phrase began anew, not in its
    // second half.
    route.updateLayeredMusic(0.5f * measure);
    EXPECT_NEAR(route.phrasePosition(), 0.5f * measure, 0.01f);
    // Where the sound is now, as the frames would have brought it: a restart
    // at the middle would take it back to its start.
    route.currentSound()->setPlayingOffset(sf::seconds(0.5f * measure));
    // Crossing the boundary at the phrase's middle moves the position on to 1.1 measures and
    // leaves the sound where it was.
    route.updateLayeredMusic(0.6f * measure);   // the middle: nothing restarts
    EXPECT_NEAR(route.phrasePosition(), 1.1f * measure, 0.01f);
    EXPECT_GT(route.currentSound()->getPlayingOffset().asSeconds(), 0.4f * measure);
    route.stopSounds();
}

TEST(RouteScore, GlitchKeepsATwoMeasurePhraseInStep)
{
    // World 2 plays track 2: CUBES has two-measure sounds, CITRUS one-measure ones.
    RouteRig rig(2);
    for (int index : {0, 1}) {
        for (bool secondMeasure : {false, true}) {
            SCOPED_TRACE("route " + std::to_string(index) + (secondMeasure ? ", second measure" : ", first measure"));
            Route route = rig.makeRoute(index);
            route.startRequest = true;
            route.score = 1;
            route.updateLayeredMusic(0.0f);
            route.spawnState = SpawnNormal;
            route.oddMeasure = secondMeasure;
            route.measureTimer = 3.0f;
            // Route 0's sounds span two measures, so in its second measure the glitch seeks a
            // whole measure further than the timer; route 1's sounds span one and always seek to
            // the timer's 3 s.
            const float phrase = 3.0f + (index == 0 && secondMeasure ? route.measureLength : 0.0f);
            finishCreature(route, 0);
            ASSERT_TRUE(route.effectRunning);
            EXPECT_FLOAT_EQ(route.effectOffset, phrase);
            // Running just past the effect's length ends it and puts the sound back at the phrase
            // position.
            route.updateEffect(route.effectDuration + 0.01f);
            EXPECT_FALSE(route.effectRunning);
            EXPECT_NEAR(route.currentSound()->getPlayingOffset().asSeconds(), phrase, 0.1f);
            route.stopSounds();
        }
    }
}
