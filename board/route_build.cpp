// Building a route, its update order and its sounds.
#include "board/route.h"

#include "board/anim_tables.h"
#include "board/board_settings.h"
#include "board/route_tables.h"
#include "base/world_tables.h"
#include "base/random_source.h"

#include <algorithm>

namespace {

// Clamps the board's world to 0..3 so it can index the four-row world tables; a world of 5 reads
// row 3 and a world of -1 reads row 0.
int clampedWorld(const BoardSettings& board) { return std::clamp(board.world, 0, 3); }

} // namespace

// Reads the route's values from the tables through the clamped world's track, then places the
// home, the grab hand and the gauge sprites in board coordinates. The board's address is kept in
// levelBoard and read again at every update, so the board must outlive the route.
Route::Route(const BoardSettings& board, int routeIndex, float scaleOfVolume)
    : index(routeIndex), volumeScale(scaleOfVolume), levelBoard(&board)
{
    int world = clampedWorld(board);
    track = worldTrack[world];
    measureLength = trackMeasureLength[track];
    // The global table is named with :: because the member of the same name hides it here.
    layerCount = ::layerCount[track][index];
    missTolerance = ::missTolerance[difficulty()];
    scoreStep = scoreStepOf[difficulty()];
    // Route 0 of track 2 keeps its last two sounds as extra layers and scores slower.
    if (index == 0 && track == 2) {
        // With two fewer regular layers, the last two entries of the track's table are reached
        // only as extra layers: the music sets currentLayer to extraLayer - 1 + layerCount, so
        // with a table of five sounds, extra layers 1 and 2 play sounds 3 and 4.
        layerCount -= 2;
        scoreStep += 1;
    }
    // Eleven score steps fill the gauge's eleven segments; with a scoreStep of 3 the score runs
    // 0..33, and levelOf already reports level 10 above 27.
    maxScore = 11 * scoreStep;
    // Starting below zero staggers the routes' beats. At 120 beats per minute (beat 0.5 s), route
    // 0 spawns its first beat after 0.5 s, and route 3, starting at -1.5, spawns its first beat
    // after 2 s.
    beatTimer = -index * beatLength();

    float scale = board.boardScale;
    homeSprite.setScale(scale, scale);
    grabSprite.setScale(scale, scale);

    // One sprite per gauge segment, 0..10. A segment gets a texture only when the board has one
    // for this route, and it starts on its state-0 picture.
    gaugeSprites.resize(11);
    for (int segment = 0; segment < 11; ++segment) {
        sf::Sprite& sprite = gaugeSprites[segment];
        if (board.gaugeTextures && index < static_cast<int>(board.gaugeTextures->size()))
            sprite.setTexture((*board.gaugeTextures)[index]);
        showSegment(segment, 0);
        sprite.setScale(scale, scale);
    }

    const ReferencePoint& home = homeBaseTable[world][index];
    // The table point is scaled and shifted right by boardLeft; vertically, boardOffsetY is
    // removed before scaling, so the offset is counted in table units.
    homeBase = {home.x * scale + board.boardLeft, (home.y - board.boardOffsetY) * scale};
    const ReferencePoint& grab = grabHandBase[index];
    grabBase = {grab.x * scale + board.boardLeft, (grab.y - board.boardOffsetY) * scale};
    if (board.homeTextures && index < static_cast<int>(board.homeTextures->size()))
        homeSprite.setTexture((*board.homeTextures)[index]);
    homeSprite.setPosition(homeBase);
    if (board.grabTexture) grabSprite.setTexture(*board.grabTexture);
    // The hand shows a single texel until updateGrab gives it a frame.
    grabSprite.setTextureRect(sf::IntRect(0, 0, 1, 1));
    grabSprite.setPosition(grabBase);
}

// Seconds per beat; 120 beats per minute gives 0.5.
float Route::beatLength() const { return 60.0f / trackBeatsPerMinute[track]; }

// Maps a score to a gauge level 0..10: below 1 gives 0, above 9 * scoreStep gives 10, and
// otherwise value / scoreStep + 1. With a scoreStep of 3, scores 1, 5, 26 and 27 give 1, 2, 9 and
// 10.
int Route::levelOf(int value) const
{
    if (value < 1) return 0;
    if (value > 9 * scoreStep) return 10;
    return value / scoreStep + 1;
}

// Only the spawner and the creatures run on time scaled by speedFactor, so creatures change pace
// while the music, the gauge and the hand keep real time. The effect runs after the music, so its
// volume writes are the last ones of an update.
void Route::update(float dt)
{
    updateHome(dt);
    updateGauge(dt);
    updateVolumeSlide(dt);
    updateGrab(dt);
    updateSpawner(dt * speedFactor);
    if (exploreMode == 0)
        updateLayeredMusic(dt);
    else
        updateExploreMusic(dt);
    updateEffect(dt);
    updateCreatures(dt * speedFactor);
}

void Route::updateHome(float dt)
{
    homeTimer += dt;
    // Idle frames change at 6 Hz; subtracting the period rather than zeroing it keeps the leftover
    // time.
    if (!(homeTimer > 1.0f / 6.0f)) return;
    homeTimer -= 1.0f / 6.0f;

    const BoardSettings& board = *levelBoard;
    int world = clampedWorld(board);
    // One of nine idle frames is drawn at random each tick.
    int frame = randomBelow(9);
    sf::IntRect rect = homeFrameRect(index, world, frame);
    float rs = board.rectScale;
    // The frame's size loses one unit before it is scaled by rectScale, and every edge is
    // truncated to whole texels.
    homeSprite.setTextureRect(sf::IntRect(static_cast<int>(rect.left * rs), static_cast<int>(rect.top * rs),
                                          static_cast<int>((rect.width - 1) * rs),
                                          static_cast<int>((rect.height - 1) * rs)));
    sf::Vector2i offset = homeFrameOffset(index, world, frame);
    sf::Vector2f shift(board.boardScale * offset.x, board.boardScale * offset.y);
    // Routes 2 and 3 keep their fractional base position.
    if (index >= 2) {
        homeSprite.setPosition(homeBase + shift);
    } else {
        // The two upper homes stand on whole pixels: a base whose fraction is a
        // half or more is truncated, any other is truncated one pixel lower. The
        // frame offset is added in both cases so no idle frame jumps off its place.
        auto snap = [](float value) {
            // For example, 10.7 stands at 10 and 10.3 at 9.
            float whole = static_cast<float>(static_cast<int>(value));
            return value - whole >= 0.5f ? whole : static_cast<float>(static_cast<int>(value - 1.0f));
        };
        homeSprite.setPosition(snap(homeBase.x) + shift.x, snap(homeBase.y) + shift.y);
    }
    homeShown = true;
}

// Returns null for a negative k, a board without sound lists, a route outside them or an empty
// list; otherwise k is clamped to the last sound, so k = 5 in a five-sound list gives sound 4.
LevelSound* Route::sound(int k) const
{
    std::vector<std::vector<LevelSound>>* lists = levelBoard->soundLists;
    if (k < 0 || !lists || index < 0 || index >= static_cast<int>(lists->size())) return nullptr;
    std::vector<LevelSound>& list = (*lists)[index];
    if (list.empty()) return nullptr;
    // Explore drones are numbered up to 5 while some routes have five sounds (0..4).
    return &list[std::min<std::size_t>(static_cast<std::size_t>(k), list.size() - 1)];
}

LevelSound* Route::currentSound() const
{
    // In explore mode a chosen drone takes the place of the layer.
    if (exploreMode != 0 && droneSound != -1) return sound(droneSound);
    if (currentLayer != -1) return sound(currentLayer);
    return nullptr;
}

float Route::currentVolume() const
{
    LevelSound* current = currentSound();
    return current ? current->getVolume() : 0.0f;
}

void Route::setCurrentVolume(float volume)
{
    // The given volume is multiplied by volumeScale before it reaches the sound.
    if (LevelSound* current = currentSound()) current->setVolume(volume * volumeScale);
}

void Route::stopSounds()
{
    // Cleared first, so that startLayersLoadedLate does not start the stopped layers again once
    // their files arrive.
    layersWaitForTheirFiles = false;
    // Every sound of the track's table, the extra layers of route 0 in track 2 included.
    int count = ::layerCount[track][index];
    std::vector<std::vector<LevelSound>>* lists = levelBoard->soundLists;
    if (!lists || index >= static_cast<int>(lists->size())) return;
    int present = static_cast<int>((*lists)[index].size());
    // Bounded by the sounds actually present, so each k names its own sound.
    for (int k = 0; k < std::min(count, present); ++k) sound(k)->stop();
}

void Route::setSoundFade(float gain)
{
    std::vector<std::vector<LevelSound>>* lists = levelBoard->soundLists;
    if (!lists || index < 0 || index >= static_cast<int>(lists->size())) return;
    // Every sound of the route's list takes the fade, drones and extra layers included.
    for (LevelSound& sound : (*lists)[index]) sound.setFade(gain);
}

void Route::pauseSounds(bool droneModeFlag)
{
    // Drones are paused only after the music has started with a drone chosen; otherwise the layers
    // are paused. A nextLayer equal to layerCount means every layer already plays and there is no
    // next one.
    if (droneModeFlag && droneSound != -1 && started) {
        if (LevelSound* drone = sound(droneSound)) drone->pause();
        return;
    }
    if (currentLayer != -1)
        if (LevelSound* layer = sound(currentLayer)) layer->pause();
    if (nextLayer != -1 && nextLayer < layerCount)
        if (LevelSound* layer = sound(nextLayer)) layer->pause();
}

void Route::resumeSounds(bool droneModeFlag)
{
    if (droneModeFlag && droneSound != -1 && started) {
        if (LevelSound* drone = sound(droneSound)) drone->play();
        return;
    }
    if (currentLayer != -1)
        if (LevelSound* layer = sound(currentLayer)) layer->play();
    if (nextLayer != -1 && nextLayer < layerCount)
        if (LevelSound* layer = sound(nextLayer)) layer->play();
}
