// The beat clock and the spawner: on each beat the route decides, by its spawn
// state, whether to send a creature and from which animation groups.
#include "board/route.h"

#include "audio/mix_levels.h"
#include "board/anim_tables.h"
#include "board/board_settings.h"
#include "board/route_tables.h"
#include "board/spawn_state.h"
#include "base/random_source.h"

#include <algorithm>
#include <cstdlib>

void Route::emit(int first, int second, int third)
{
    // The creature is built in place from the route's board and three animations.
    particles.emplace_back(*levelBoard, index, first, second, third);
}

void Route::emitWithTricks(int first, int second, int third, int feint, int fade)
{
    // Tricks are armed before the creature is copied into the list.
    Particle creature(*levelBoard, index, first, second, third);
    creature.armTricks(feint, fade);
    particles.push_back(creature);
}

// Draws one animation from each group, then waits the longest of their spacings plus the margin
// before the next decision.
void Route::spawn(int groupA, int groupB, int groupC, int previousWait, int margin)
{
    int a = chooseAnimation(groupA, index, previousWait);
    int b = chooseAnimation(groupB, index, previousWait);
    int c = chooseAnimation(groupC, index, previousWait);
    emit(a, b, c);
    spawnWait = longestSpacing(a, b, c, index) + margin;
}

void Route::updateSpawner(float dt)
{
    beatTimer += dt;
    if (!(beatTimer > beatLength())) return;
    beatTimer -= beatLength();
    spawnBeat();
}

void Route::spawnBeat()
{
    // Strictly greater: with a spawnWait of 4 the decision comes when beatsSinceSpawn reaches 5.
    bool waitOver = beatsSinceSpawn > spawnWait;
    int extra = extraSpawnWait[difficulty()];
    int level = std::clamp(gaugeLevel, 0, 10);

    switch (spawnState) {
    case SpawnIntroFirst:
    case SpawnIntroSecond:
    case SpawnIntroLast:
        // A short random intro before the first creature.
        if (randomBelow(5) == 0) ++spawnState;
        ++beatsSinceSpawn;
        return;
    case SpawnFirstCreature:
        // The first creature comes from group 0 as if five beats had passed.
        spawn(0, 0, 0, 5, 2 + extra);
        spawnState = exploreMode != 0 ? SpawnExplore : SpawnNormal;
        beatsSinceSpawn = 1;
        return;
    case SpawnNormal:
        if (!waitOver) break;
        // The chance is out of 15, by difficulty and gauge level; a table value of 9 spawns on 9
        // beats in 15.
        if (randomBelow(15) < spawnChance[difficulty()][level]) {
            // The third animation comes from a lower group: level 5 draws from 0..3, while levels
            // 0 and 1 keep their own level.
            int third = level > 1 ? randomBelow(level - 1) : level;
            spawn(level, level, third, beatsSinceSpawn, 2 + extra);
        }
        // A failed draw waits a full spawnWait again.
        beatsSinceSpawn = 1;
        return;
    case SpawnBackground:
    case SpawnSpotlight: {
        if (!waitOver) break;
        if (randomBelow(15) >= spawnChance[difficulty()][level]) break; // retried next beat
        bool hard = spawnState == SpawnSpotlight;
        // When the last special spawn is used, normal spawning returns and the music slides back
        // to layerVolume. The margin below is taken after that change, so the last spotlight spawn
        // gets the shorter margin.
        if (--specialSpawnsLeft == 0) {
            spawnState = SpawnNormal;
            volumeSliding = true;
            targetVolume = mix::layerVolume;
            volumeStep = 1.0f;
        }
        int margin = 1 + (spawnState == SpawnSpotlight ? 1 : 0) + extra;
        if (hard)
            spawn(9, 8, 7, beatsSinceSpawn, margin);
        else
            spawn(0, 0, 0, beatsSinceSpawn, margin);
        beatsSinceSpawn = 1;
        return;
    }
    case SpawnFinal:
        if (!waitOver) break;
        // A creature on four beats in six.
        if (randomBelow(6) <= 3) {
            int groupA = randomBelow(11);
            int groupB = randomBelow(5) + 6;
            int groupC = randomBelow(7) + 4;
            spawn(groupA, groupB, groupC, beatsSinceSpawn, 2);
        }
        beatsSinceSpawn = 1;
        return;
    case SpawnTutorial:
        // The tutorial spawns only on request and sets no wait.
        if (tutorialRequest) {
            int a = chooseAnimation(0, index, 5);
            int b = chooseAnimation(0, index, 5);
            int c = chooseAnimation(0, index, 5);
            emit(a, b, c);
            tutorialRequest = false;
        }
        break;
    case SpawnExplore: {
        if (!waitOver) break;
        // Three beats in six, four in the final phase.
        int threshold = finalPhase ? 4 : 3;
        if (randomBelow(6) < threshold) {
            bool odd = randomBelow(2) == 1; // drawn whether feints are allowed or not
            bool feint = odd && feintLevel != 0;
            int groupA = randomBelow(11);
            int groupB = randomBelow(5) + 6;
            int groupC = randomBelow(7) + 4;
            int a = chooseAnimation(groupA, index, beatsSinceSpawn);
            int b = chooseAnimation(groupB, index, beatsSinceSpawn);
            int c = chooseAnimation(groupC, index, beatsSinceSpawn);
            if (feintLevel != 0 || fadeStrength != 0) {
                emitWithTricks(a, b, c, feint ? 1 : 0, fadeStrength);
                // A feint costs time: the next decision comes five beats later.
                spawnWait = feint ? 5 : longestSpacing(a, b, c, index) + 2;
            } else {
                emit(a, b, c);
                spawnWait = longestSpacing(a, b, c, index) + 2;
            }
        }
        beatsSinceSpawn = 1;
        return;
    }
    default: // 8 and anything else: the beat is only counted
        break;
    }
    // Every state that breaks out of the switch counts the beat here.
    ++beatsSinceSpawn;
}

void Route::updateCreatures(float dt)
{
    // Finished creatures are scored and removed before the others take their step.
    resolveFinished();
    for (Particle& creature : particles) {
        const bool hopping = creature.stage < 3;
        creature.stepFrame(dt);
        // A landing counts once, on the step where an uncaught creature moves from hopping into
        // stage 3.
        if (hopping && creature.stage == 3 && !creature.caught) ++tally.landings;
    }
}
