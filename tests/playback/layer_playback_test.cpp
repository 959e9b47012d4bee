// The generated music as a listener hears it: from the moment the layers start,
// every route keeps sounding through its first four measures, on every world, in
// normal and explore play. Layers do not loop: a route restarts them at its
// measure boundaries, so a sound shorter than the span between two restarts
// leaves its route silent until the next one.
//
// The level runs headless far faster than real time, so the test keeps each
// sound's playing position itself: between frames every playing sound is held
// paused at the position the frame time has brought it to. A sound the frame
// restarted is found playing again from the start; one the frame sought is
// found at another position; one that would have run past its end is stopped.
#include "app/load_with_thread.h"
#include "audio/sound_banks.h"
#include "base/world_tables.h"
#include "sim/game_rig.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {

// A layer restarted at the first frame past a boundary may have ended up to a
// frame before it: the game's own seam, not a silence.
constexpr float seamSlack = 2.0f * rigFrameTime;
constexpr int measuresChecked = 4;

// The level's touch sounds and music layers, decoded from the generated files
// by the level loader.
struct RecordedSounds {
    std::vector<std::vector<sf::SoundBuffer>> layerBuffers;
    std::vector<LevelSound> touchSounds;
    std::vector<sf::SoundBuffer> touchBuffers;
};

// Links the track's generated sounds into the rig's working folder.
void linkTrackSounds(const fs::path& data, int track)
{
    std::vector<std::string> files;
    for (int n = 1; n <= 4; ++n)
        files.push_back(touchSoundFile(track, n));
    for (int route = 0; route < routeCount; ++route)
        for (int layer = 1; layer <= layerCount[track][route]; ++layer)
            files.push_back(layerSoundFile(track, route, layer));
    for (const std::string& file : files) {
        fs::create_directories(fs::path(file).parent_path());
        fs::create_symlink(data / file, file);
    }
}

class Listener {
public:
    Listener(std::vector<std::vector<LevelSound>>& lists_, const std::vector<std::vector<sf::SoundBuffer>>& buffers_)
        : lists(lists_), buffers(buffers_)
    {
    }

    // After a frame of dt: finds what the frame did to each sound, moves every
    // playing sound on by dt and holds it there until the next frame.
    void afterFrame(float dt)
    {
        for (std::size_t r = 0; r < lists.size(); ++r)
            for (std::size_t k = 0; k < lists[r].size(); ++k) {
                LevelSound& sound = lists[r][k];
                Heard& heard = heards[&sound];
                const sf::SoundSource::Status status = sound.getStatus();
                if (status == sf::SoundSource::Stopped) {
                    heard.playing = false;
                    continue;
                }
                const float offset = sound.getPlayingOffset().asSeconds();
                // Restarted (playing again), sought (held elsewhere), or new.
                if (status == sf::SoundSource::Playing || !heard.playing || std::fabs(offset - heard.held) > 1e-4f)
                    heard.position = offset;
                heard.playing = true;
                heard.position += dt;
                const float length = buffers[r][k].getDuration().asSeconds();
                if (heard.position > length + seamSlack) {
                    sound.stop(); // it ran out
                    heard.playing = false;
                    continue;
                }
                sound.pause();
                heard.held = std::min(heard.position, length - 0.001f);
                sound.setPlayingOffset(sf::seconds(heard.held));
                heard.held = sound.getPlayingOffset().asSeconds();
            }
    }

    bool playing(const LevelSound* sound) const
    {
        auto found = heards.find(sound);
        return found != heards.end() && found->second.playing;
    }

    float position(const LevelSound* sound) const
    {
        auto found = heards.find(sound);
        return found == heards.end() ? 0.0f : found->second.position;
    }

private:
    struct Heard {
        bool playing = false;
        float position = 0.0f; // seconds into the sound
        float held = 0.0f;     // the offset it was held at
    };
    std::vector<std::vector<LevelSound>>& lists;
    const std::vector<std::vector<sf::SoundBuffer>>& buffers;
    std::map<const LevelSound*, Heard> heards;
};

struct PlaybackCase {
    int world;
    bool explore;
    bool sloppy; // also presses at random: early catches, glitches, lost layers
};

std::string caseName(const testing::TestParamInfo<PlaybackCase>& info)
{
    return "World" + std::to_string(info.param.world) + (info.param.explore ? "Explore" : "Normal") +
           (info.param.sloppy ? "Sloppy" : "InTime");
}

void PrintTo(const PlaybackCase& param, std::ostream* out)
{
    *out << "world " << param.world << (param.explore ? " explore" : " normal") << (param.sloppy ? " sloppy" : "");
}

Player sloppyPlayer()
{
    Player inTime = inTimePlayer();
    Player random = randomPlayer(7, 0.02);
    return [inTime, random](const Game& game) {
        Keys keys = inTime(game);
        const Keys extra = random(game);
        for (std::size_t r = 0; r < keys.size(); ++r)
            keys[r] = keys[r] || extra[r];
        return keys;
    };
}

class LayerPlayback : public testing::TestWithParam<PlaybackCase> {};

TEST_P(LayerPlayback, EveryRouteSoundsThroughItsFirstMeasures)
{
    const char* dataDir = std::getenv("ZENTREL_DATA");
    const fs::path data = fs::absolute(dataDir ? dataDir : ZENTREL_GENERATED_DATA);
    ASSERT_TRUE(fs::is_directory(data / "vo_audio")) << data;

    const PlaybackCase param = GetParam();
    GameRig rig(param.world, param.explore);
    const int track = worldTrack[param.world];
    linkTrackSounds(data, track);

    RecordedSounds recorded;
    prepareSoundSet(rig.layerSounds, recorded.layerBuffers, recorded.touchSounds, recorded.touchBuffers, track);
    // Alive for the whole level, as in the game: it empties the buffers when it goes.
    LoadWithThread loader(&recorded.touchSounds, &recorded.touchBuffers, &rig.layerSounds, &recorded.layerBuffers,
                          track);
    loader.run();
    ASSERT_EQ(loader.status.load(), 1) << "the generated sounds did not load";
    for (std::vector<LevelSound>& list : rig.layerSounds)
        for (LevelSound& sound : list)
            ASSERT_TRUE(sound.ready());

    Listener listener(rig.layerSounds, recorded.layerBuffers);
    const Player player = param.sloppy ? sloppyPlayer() : inTimePlayer();
    const float span = measuresChecked * trackMeasureLength[track];
    std::array<float, 4> playedFor{};   // seconds since the route's layers started
    std::array<float, 4> soundedFor{};  // of which with a current sound
    std::array<bool, 4> done{};
    bool glitched = false;
    const long maxFrames = static_cast<long>((60.0f + span) / rigFrameTime);
    for (long f = 0; f < maxFrames; ++f) {
        const bool ended = rig.frame(player(rig.game));
        listener.afterFrame(rigFrameTime);
        bool allDone = true;
        for (int r = 0; r < routeCount; ++r) {
            const Route& route = rig.game.routes[r];
            // Explore routes hand over to the break music at their final phase.
            if (route.finalPhase || playedFor[r] >= span)
                done[r] = true;
            allDone = allDone && done[r];
            if (done[r] || !route.started)
                continue;
            playedFor[r] += rigFrameTime;
            if (route.effectRunning)
                glitched = true;
            std::ostringstream where;
            where << "route " << r << ", " << playedFor[r] << " s after its layers started, measure timer "
                  << route.measureTimer << (route.oddMeasure ? " (odd)" : " (even)");
            if (const LevelSound* current = route.currentSound()) {
                soundedFor[r] += rigFrameTime;
                ASSERT_TRUE(listener.playing(current))
                    << "silent: its current sound ran out at " << listener.position(current) << " s; " << where.str();
            }
            // The next layer runs silently in step, ready to be raised mid-measure.
            if (!param.explore && route.nextLayer >= 0 && route.nextLayer < route.layerCount) {
                const LevelSound* next = route.sound(route.nextLayer);
                ASSERT_TRUE(listener.playing(next))
                    << "the next layer ran out at " << listener.position(next) << " s; " << where.str();
            }
        }
        if (allDone || ended)
            break;
    }
    for (int r = 0; r < routeCount; ++r) {
        SCOPED_TRACE("route " + std::to_string(r));
        // Not a vacuous pass: the route played, and with a sound of its own
        // (mostly, unless the player keeps losing its layers).
        EXPECT_GT(playedFor[r], trackMeasureLength[track]);
        EXPECT_GT(soundedFor[r], param.sloppy ? 0.0f : 0.5f * playedFor[r]);
    }
    if (param.sloppy) {
        EXPECT_TRUE(glitched) << "no miss ever made the music glitch";
    }
}

INSTANTIATE_TEST_SUITE_P(AllWorlds, LayerPlayback,
                         testing::Values(PlaybackCase{0, false, false}, PlaybackCase{1, false, false},
                                         PlaybackCase{2, false, false}, PlaybackCase{3, false, false},
                                         PlaybackCase{0, false, true}, PlaybackCase{1, false, true},
                                         PlaybackCase{2, false, true}, PlaybackCase{3, false, true},
                                         PlaybackCase{0, true, false}, PlaybackCase{1, true, false},
                                         PlaybackCase{2, true, false}, PlaybackCase{3, true, false}),
                         caseName);

} // namespace
