// The route's music: layers restarted together at every measure, the explore
// drones, the glitch effects of a miss and the volume slide.
#include "board/route.h"

#include "audio/mix_levels.h"
#include "board/spawn_state.h"
#include "base/world_tables.h"
#include "base/random_source.h"

#include <cmath>
#include <cstdlib>

namespace {

// Slides step every 0.05 s, twenty steps a second; a step of 2 from 40 to 80 takes one second.
constexpr float slideTime = 0.05f;
// In the wobble, sin(effectTime * tenPi / effectDuration) runs five full cycles over the effect's
// duration.
constexpr float tenPi = 31.41592653589793f;
// Gate volumes for steps 0..4, each held 0.2 s; from step 5 the gate returns to baseVolume.
constexpr int gateVolumes[5] = {90, 0, 0, 10, 30};

// Tolerates a null sound. Stopping before playing makes the sound begin again from its start
// rather than resume.
void playFromStart(LevelSound* sound, float volume)
{
    if (!sound) return;
    sound->stop();
    // The volume first: a restarted sound must not sound a moment at its old one.
    sound->setVolume(volume);
    sound->play();
}

} // namespace

// Only arms the slide; updateVolumeSlide moves the volume. slideTimer is not reset, so the first
// step may come sooner than 0.05 s.
void Route::slideVolumeTo(float target, float step)
{
    volumeSliding = true;
    targetVolume = target;
    volumeStep = step;
}

void Route::updateVolumeSlide(float dt)
{
    if (!volumeSliding) return;
    slideTimer += dt;
    if (!(slideTimer > slideTime)) return;
    slideTimer -= slideTime;
    float volume = currentVolume();
    // Within 0.1 of the target the volume is set exactly and the slide ends; otherwise it moves
    // one step toward the target, as 70 toward 80 with step 2 goes 72, 74 … 80.
    if (std::fabs(volume - targetVolume) < 0.1f) {
        setCurrentVolume(targetVolume);
        volumeSliding = false;
    } else if (volume < targetVolume) {
        setCurrentVolume(volume + volumeStep);
    } else {
        setCurrentVolume(volume - volumeStep);
    }
}

// Restarts the audible layer at layerVolume and the next one at zero, both from their start, so
// that raising the next layer later needs only a volume change. Any slide in progress is
// cancelled, since the restart sets the volumes itself.
void Route::restartLayers()
{
    volumeSliding = false;
    if (currentLayer >= 0) {
        playFromStart(sound(currentLayer), mix::layerVolume * volumeScale);
        baseVolume = mix::layerVolume;
    }
    // The next layer runs silently in step with the current one, ready to be raised.
    if (nextLayer >= 0 && nextLayer < layerCount) playFromStart(sound(nextLayer), 0.0f);
    // The flag lets startLayersLoadedLate start, in step, whichever layer was not ready yet.
    layersWaitForTheirFiles = !layersLoaded();
}

bool Route::layerLoaded(int layer) const
{
    // No layer (-1) and a route without that sound both count as loaded.
    const LevelSound* layerSound = layer >= 0 ? sound(layer) : nullptr;
    return !layerSound || layerSound->ready();
}

bool Route::layersLoaded() const
{
    // A nextLayer at or past layerCount means there is no next layer to wait for.
    return layerLoaded(currentLayer) && (nextLayer >= layerCount || layerLoaded(nextLayer));
}

// Runs at every update of the layered music. When a file was not ready at the measure's start, it
// starts each layer that is not yet playing at the phrase's current position, audible or silent as
// restartLayers would have. Nothing is started in the final phase.
void Route::startLayersLoadedLate()
{
    if (!layersWaitForTheirFiles || finalPhase || !layersLoaded()) return;
    layersWaitForTheirFiles = false;
    const sf::Time inStep = sf::seconds(phrasePosition());
    if (LevelSound* current = currentLayer >= 0 ? sound(currentLayer) : nullptr;
        current && current->getStatus() != sf::SoundSource::Playing) {
        current->setVolume(baseVolume * volumeScale);
        current->play();
        current->setPlayingOffset(inStep);
    }
    if (LevelSound* next = nextLayer >= 0 && nextLayer < layerCount ? sound(nextLayer) : nullptr;
        next && next->getStatus() != sf::SoundSource::Playing) {
        next->setVolume(0.0f);
        next->play();
        next->setPlayingOffset(inStep);
    }
}

// Sets the layers from the score's current level. Normally the top playing layer is audible and
// the one above runs silently. When fewer are wanted, as 2 with 3 playing, current becomes 1 and
// next 2. The old audible layer becomes the new silent next, so only the old next layer needs
// stopping.
void Route::relayer()
{
    int wanted = layersWanted(levelOf(score));
    currentLayer = layersPlaying - 1;
    nextLayer = layersPlaying;
    if (wanted < layersPlaying) {
        if (currentLayer != -1 && nextLayer < layerCount)
            if (LevelSound* layer = sound(nextLayer)) layer->stop();
        layersPlaying = wanted;
        currentLayer = wanted - 1;
        nextLayer = wanted;
    }
    restartLayers();
}

// A start request begins the layers at the next update. A score below 1 starts only the silent
// next layer 0; otherwise layer 0 sounds, layer 1 runs silent, and one more layer counts as
// playing.
void Route::updateLayeredMusic(float dt)
{
    measureTimer += dt;
    if (startRequest) {
        if (score < 1) {
            nextLayer = 0;
        } else {
            currentLayer = 0;
            nextLayer = 1;
            ++layersPlaying;
        }
        restartLayers();
        startRequest = false;
        firstHit = false;
        started = true;
        measureTimer = 0.0f;
        // A two-measure phrase starts here: its first boundary is its middle,
        // whatever the measures counted before the board last fell silent.
        if (layerSoundMeasures[track][index] > 1) oddMeasure = false;
    } else if (!started) {
        return;
    }
    // Before the measure's end, files that arrived late can still join in step.
    startLayersLoadedLate();

    // The measure cue is raised during the last half second of a measure, only in normal spawning
    // with more than one layer playing; on track 0 only in odd measures.
    if (spawnState == SpawnNormal && measureCue == 0 && layersPlaying > 1 && measureLength - 0.5f < measureTimer &&
        measureTimer < measureLength && (oddMeasure || track != 0))
        measureCue = 1;

    // The measure goes on; everything below runs once per measure boundary.
    if (measureTimer <= measureLength) return;
    measureTimer -= measureLength;

    // A stop request takes effect at a boundary: no layer is restarted, and oddMeasure is left as
    // it was.
    if (stopRequest) {
        finalPhase = true;
        spawnState = SpawnFinal;
        return;
    }

    // On track 0 the cue and the counters are cleared only at every other boundary, so they cover
    // two measures.
    if (!(track == 0 && oddMeasure)) {
        measureCue = 0;
        measureHits = 0;
        measureMisses = 0;
    }

    if (index == 0 && track == 2) {
        // This route alternates: odd measures may carry one of its two extra sounds.
        if (oddMeasure) {
            // A requested extra layer (1 or 2) becomes audible for one measure and the old audible
            // layer runs silent under it; with layerCount 3 and extraLayer 2, currentLayer becomes
            // 4.
            if (!extraLayerPlaying && extraLayer > 0) {
                nextLayer = currentLayer;
                currentLayer = extraLayer - 1 + layerCount;
                extraLayer = 0;
                extraLayerPlaying = true;
                restartLayers();
            } else {
                extraLayerPlaying = false;
                extraLayer = 0;
                relayer();
            }
        }
    } else if (!extraLayerPlaying) {
        relayer();
    }
    oddMeasure = !oddMeasure;
}

void Route::updateExploreMusic(float dt)
{
    measureTimer += dt;
    if (startRequest) {
        // The drone starts at its own start volume and is slid to layerVolume one unit per step.
        if (LevelSound* drone = sound(droneSound)) playFromStart(drone, mix::exploreDroneStartVolume * volumeScale);
        slideVolumeTo(mix::layerVolume, 1.0f);
        startRequest = false;
        firstHit = false;
        started = true;
        stopRequest = false;
        measureTimer = 0.0f;
        exploreMeasures = 0;
    } else if (!started) {
        return;
    }

    if (!(measureTimer > measureLength)) return;
    ++exploreMeasures;
    // Each measure draws a new drone, 1..5; route 0 of track 2 changes it only on odd measures.
    // sound() clamps drone 5 on routes with five sounds.
    if (exploreMeasures < trackExploreMeasures[track]) {
        measureTimer -= measureLength;
        if (oddMeasure || track != 2 || index != 0) {
            droneSound = randomBelow(5) + 1;
            playFromStart(sound(droneSound), mix::layerVolume * volumeScale);
        }
        oddMeasure = !oddMeasure;
    } else {
        // The explore run's own ramp takes over; this repeats at every update from now on.
        finalPhase = true;
        score = 100;
    }
}

void Route::startGlitch()
{
    // A glitch starts only during normal spawning, never in the last second of a measure, and
    // never over a running effect.
    if (spawnState != SpawnNormal || !(measureTimer < measureLength - 1.0f) || effectRunning) return;
    effectStep = 0;
    effectKind = randomBelow(4);
    effectTime = 0.0f;
    // Durations: wobble and fade-out 0.5, 0.9 or 1.3 s; gate 1 s; stutter 0.1, 0.3, 0.5 or 0.7 s.
    if (effectKind == 1 || effectKind == 2)
        effectDuration = static_cast<float>(randomBelow(3)) * 0.4f + 0.5f;
    else if (effectKind == 3)
        effectDuration = 1.0f;
    else
        effectDuration = static_cast<float>(randomBelow(4)) * 0.2f + 0.1f;
    effectRunning = true;
    // The stutter jumps back to this point of the phrase.
    effectOffset = phrasePosition();
}

float Route::phrasePosition() const
{
    // A two-measure sound restarts on odd boundaries only, so while oddMeasure
    // is set it is playing its second measure.
    const bool secondMeasure = layerSoundMeasures[track][index] > 1 && oddMeasure;
    // With a two-measure sound, a 2 s measure and oddMeasure set, a measureTimer of 0.5 gives 2.5.
    return measureTimer + (secondMeasure ? measureLength : 0.0f);
}

void Route::updateEffect(float dt)
{
    if (!effectRunning) return;
    effectTime += dt;
    switch (effectKind) {
    case 0: // stutter: jump back to where the miss happened
        // Step 0 fires at once, then a jump back every 0.1 s.
        if (effectTime > effectStep * 0.1f) {
            if (LevelSound* current = currentSound()) current->setPlayingOffset(sf::seconds(effectOffset));
            ++effectStep;
        }
        break;
    case 1: // wobble
        setCurrentVolume(50.0f + 50.0f * std::sin(effectTime * tenPi / effectDuration));
        break;
    case 2: // fade-out
        if (effectTime > effectStep * 0.1f) {
            // Lowers the volume by 10 every 0.1 s from baseVolume, never below zero.
            setCurrentVolume(std::max(baseVolume - 10.0f * effectStep, 0.0f));
            ++effectStep;
        }
        break;
    case 3: // gate
        if (effectTime > effectStep * 0.2f) {
            // Steps through the gate volumes every 0.2 s.
            setCurrentVolume(effectStep < 5 ? static_cast<float>(gateVolumes[effectStep]) : baseVolume);
            ++effectStep;
        }
        break;
    default:
        break;
    }
    // At the end the volume returns to baseVolume whatever the effect left it at.
    if (effectTime > effectDuration) {
        setCurrentVolume(baseVolume);
        effectRunning = false;
        // Back in step with the measure.
        if (LevelSound* current = currentSound()) current->setPlayingOffset(sf::seconds(phrasePosition()));
    }
}
