// Scoring finished creatures, the route score and its gauge.
#include "board/route.h"

#include "audio/mix_levels.h"
#include "board/anim_tables.h"
#include "board/board_settings.h"
#include "board/route_tables.h"
#include "board/spawn_state.h"

#include <algorithm>

// i is advanced only past unfinished creatures; after an erase the next creature has moved into
// slot i and is checked there. The creature is removed before it is scored.
void Route::resolveFinished()
{
    for (std::size_t i = 0; i < particles.size();) {
        if (!particles[i].finished) {
            ++i;
            continue;
        }
        int result = particles[i].result;
        particles.erase(particles.begin() + static_cast<std::ptrdiff_t>(i));
        countOutcome(result);
        // Results below 1, early (-1) and late (-2) included, are scored as misses.
        if (result < 1)
            scoreMiss(result);
        else
            scoreCatch();
    }
}

void Route::countOutcome(int result)
{
    // Any result other than 1, -1 and -2 is counted as missed.
    if (result == 1) ++tally.inTime;
    else if (result == -1) ++tally.early;
    else if (result == -2) ++tally.late;
    else ++tally.missed;
}

void Route::scoreMiss(int result)
{
    // In explore mode a miss only drops the gauge; gaugeEmptyMiss records a miss that found the
    // gauge already empty.
    if (spawnState == SpawnTutorial) tutorialResult = tutorialMiss(result);
    if (exploreMode != 0) {
        if (gaugeLevel == 0) gaugeEmptyMiss = true;
        gaugeAnim = GaugeAnim::FallHalf;
        return;
    }
    ++missStreak;
    ++measureMisses;
    bestMissStreak = std::max(bestMissStreak, missStreak);
    hitStreak = 0;
    // In the final phase a miss is only flagged; the score no longer changes.
    if (finalPhase) {
        finalMiss = true;
        return;
    }
    startGlitch();
    // The score drops only once the streak passes the tolerance; with a tolerance of 2, the third
    // miss in a row lowers it, as does each one after.
    if (missStreak > missTolerance) setScore(score - 1);
}

void Route::scoreCatch()
{
    if (spawnState == SpawnTutorial) tutorialResult = TutorialResult::Caught;
    // A catch before the music starts is recorded as the first hit.
    if (!started) firstHit = true;
    if (exploreMode != 0) return;
    ++totalHits;
    ++sessionHits;
    ++hitStreak;
    ++measureHits;
    bestHitStreak = std::max(bestHitStreak, hitStreak);
    missStreak = 0;
    // In the final phase a catch is only flagged.
    if (finalPhase)
        finalHit = true;
    else
        setScore(score + 1);
}

int Route::layersWanted(int level) const
{
    // Routes with more than five layers use the steeper table; the result never exceeds
    // layerCount. With 4 layers, level 10 gives 5, capped to 4; with 8 layers, level 8 gives 6.
    bool big = layerCount > 5;
    static constexpr int small[11] = {0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5};
    static constexpr int large[11] = {0, 1, 2, 2, 3, 4, 4, 5, 6, 6, 7};
    int row = level < 0 ? 0 : (level > 10 ? 10 : level);
    int wanted = big ? large[row] : small[row];
    return wanted < layerCount ? wanted : layerCount;
}

void Route::setScore(int n)
{
    int old = score;
    // The level below comes from n unclamped; levelOf already saturates below 1 and above 9 *
    // scoreStep, so it matches the clamped score.
    score = std::clamp(n, 0, maxScore);
    int level = levelOf(n);

    // A level above the gauge's makes it rise, and a level below makes it fall. At the same level
    // a higher score runs the fast fall-and-refill, and a lower one leaves the gauge alone.
    if (gaugeLevel < level) {
        gaugeAnim = GaugeAnim::RiseEmpty;
        gaugeFast = false;
    } else if (gaugeLevel > level) {
        gaugeAnim = GaugeAnim::FallHalf;
        gaugeFast = false;
    } else if (score > old) {
        // Same level, higher score: the top segment flickers.
        gaugeFast = true;
        gaugeAnim = GaugeAnim::FallHalf;
    }
    if (gaugeLevel > 10) gaugeLevel = 10;

    int wanted = layersWanted(level);
    // Only one layer is added per call, even when the level wants more.
    if (started && layersPlaying < wanted) {
        ++layersPlaying;
        // Cancels the pending drop instead of adding a layer.
        if (baseVolume == mix::layerDroppingVolume) {
            // The layers were about to drop: bring them back up instead.
            baseVolume = mix::layerVolume;
            slideVolumeTo(mix::layerVolume, 2.0f);
            return;
        }
        // The silent next layer is already in step, so raising its volume makes it the audible one
        // and the old audible layer is stopped. A nextLayer equal to layerCount means there is
        // none.
        if (nextLayer != layerCount) {
            if (currentLayer != -1 && currentLayer != nextLayer)
                if (LevelSound* layer = sound(currentLayer)) layer->stop();
            baseVolume = mix::layerVolume;
            if (LevelSound* layer = sound(nextLayer)) layer->setVolume(mix::layerVolume * volumeScale);
            currentLayer = nextLayer;
        }
    }
    // relayer removes the layer at the next measure boundary; until then the volume slides down.
    if (started && wanted < layersPlaying) {
        // Dropped at the next measure; quieter until then.
        baseVolume = mix::layerDroppingVolume;
        slideVolumeTo(mix::layerDroppingVolume, 2.0f);
    }
}

sf::Vector2f Route::gaugeSegmentCentre(int segment) const
{
    const BoardSettings& board = *levelBoard;
    // Rows 0..2 are the segment states.
    const int row = index == 3 ? 0 : 2;   // the full picture (route 3's sheet keeps it first)
    const sf::Vector2f at = gaugeSegmentBase(segment);
    const sf::Vector2i offset = gaugeOffset(index, segment, row);
    const sf::IntRect rect = gaugeRect(index, segment, row);
    // The segment's base, plus its scaled frame offset, plus half of its scaled size.
    return {at.x + board.boardScale * (offset.x + rect.width / 2.0f),
            at.y + board.boardScale * (offset.y + rect.height / 2.0f)};
}

sf::Vector2f Route::gaugeSegmentBase(int segment) const
{
    const BoardSettings& board = *levelBoard;
    const ReferencePoint& base = gaugeBase[index];
    const ReferencePoint& delta = gaugeDelta[index];
    // Segments lie on a line: each one is delta further than the last, in table units before
    // scaling.
    return {(base.x + delta.x * segment) * board.boardScale + board.boardLeft,
            (base.y + delta.y * segment - board.boardOffsetY) * board.boardScale};
}

void Route::showSegment(int segment, int state)
{
    if (segment < 0 || segment >= static_cast<int>(gaugeSprites.size())) return;
    const BoardSettings& board = *levelBoard;
    // Route 3's sheet has its three segment states in another order.
    int row = index == 3 ? (state + 1) % 3 : state;
    sf::Vector2f at = gaugeSegmentBase(segment);
    sf::Vector2i offset = gaugeOffset(index, segment, row);
    sf::IntRect rect = gaugeRect(index, segment, row);
    float rs = board.rectScale;
    sf::Sprite& sprite = gaugeSprites[segment];
    // Truncated to whole pixels.
    sprite.setPosition(static_cast<float>(static_cast<int>(board.boardScale * offset.x + at.x)),
                       static_cast<float>(static_cast<int>(board.boardScale * offset.y + at.y)));
    sprite.setTextureRect(sf::IntRect(static_cast<int>(rect.left * rs), static_cast<int>(rect.top * rs),
                                      static_cast<int>(rect.width * rs), static_cast<int>(rect.height * rs)));
}

void Route::updateGauge(float dt)
{
    // The flicker steps twice as fast as the normal 6 Hz animation.
    float period = gaugeFast ? 1.0f / 12.0f : 1.0f / 6.0f;
    gaugeTimer += dt;
    if (!(gaugeTimer > period)) return;
    gaugeTimer -= period;

    // In the final phase of layered music the gauge waves between empty and full at normal speed.
    bool waving = spawnState == SpawnFinal && exploreMode == 0;
    if (waving) gaugeFast = false;
    // In slow mode the level grows by one segment per rising step, up to 10.
    if (gaugeAnim == GaugeAnim::RiseEmpty && !gaugeFast) gaugeLevel = std::min(gaugeLevel + 1, 10);

    // Every segment below the top one shows its full picture.
    for (int segment = 0; segment <= gaugeLevel - 2; ++segment) showSegment(segment, 2);
    // A still top segment is full, even when the level was given rather than
    // risen to: an explore run starts at levels of its own.
    const int topPicture = gaugeSegmentPicture(gaugeAnim);
    if (gaugeLevel >= 1 && topPicture >= 0) showSegment(gaugeLevel - 1, topPicture);

    // A finished fall either refills the same segment (flicker) or lowers the level by one.
    if (gaugeAnim == GaugeAnim::FallDone) {
        if (gaugeFast) {
            gaugeAnim = GaugeAnim::RiseEmpty; // the flicker fills the same segment again
        } else {
            gaugeAnim = GaugeAnim::RiseFull;
            // An empty gauge stays empty (explore misses keep asking it to fall).
            gaugeLevel = std::max(gaugeLevel - 1, 0);
        }
    } else {
        gaugeAnim = nextGaugeStep(gaugeAnim);
    }

    if (waving) {
        if (gaugeLevel == 10) gaugeRising = false;
        if (gaugeLevel == 0) gaugeRising = true;
        // The wave turns at the ends: full makes it fall, empty makes it rise.
        if (gaugeAnim == GaugeAnim::Still) gaugeAnim = gaugeRising ? GaugeAnim::RiseEmpty : GaugeAnim::FallHalf;
    }
}
