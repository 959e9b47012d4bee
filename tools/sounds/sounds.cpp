// The sound half of the asset generator: every file under "vo_audio/".
#include "tools/folder_report.h"

#include "game/world_tables.h"
#include "tools/sounds/menu_sounds.h"
#include "tools/sounds/ogg_file.h"
#include "tools/sounds/track_music.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <functional>
#include <map>
#include <thread>
#include <vector>

namespace {

struct SoundJob {
    std::string folder; // under OUTDIR, as reported
    std::string name;
    std::function<std::vector<float>()> render;
};

// Runs work(0 .. count - 1) on a small pool of threads.
void runOnPool(std::size_t count, const std::function<void(std::size_t)>& work)
{
    const unsigned workers = std::max(1u, std::min(2u, std::thread::hardware_concurrency()));
    std::atomic<std::size_t> next{0};
    std::vector<std::thread> pool;
    for (unsigned w = 0; w < workers; ++w)
        pool.emplace_back([&] {
            for (std::size_t i = next++; i < count; i = next++)
                work(i);
        });
    for (std::thread& thread : pool)
        thread.join();
}

std::string trackName(int track) { return "zentrel_vo" + std::to_string(track + 1); }

std::vector<SoundJob> listJobs(const std::array<std::array<float, 4>, 4>& gains)
{
    std::vector<SoundJob> jobs;
    // the longest first, so the pool finishes together
    for (int track = 0; track < 4; ++track) {
        const std::array<float, 4> trackGains = gains[static_cast<std::size_t>(track)];
        jobs.push_back({"vo_audio/" + trackName(track) + "_waves", trackName(track) + "_break_scoring.ogg",
                        [track, trackGains] { return renderBreakMusic(track, trackGains); }});
    }
    for (int track = 3; track >= 0; --track)
        for (int route = 0; route < routeCount; ++route)
            for (int sound = 0; sound < layerCount[static_cast<std::size_t>(track)][static_cast<std::size_t>(route)]; ++sound) {
                const float gain = gains[static_cast<std::size_t>(track)][static_cast<std::size_t>(route)];
                jobs.push_back({"vo_audio/" + trackName(track) + "_waves",
                                trackName(track) + "_t" + std::to_string(route + 1) + "_" + std::to_string(sound + 1) + ".ogg",
                                [=] { return renderLayerSound(track, route, sound, gain); }});
            }
    for (int k = 1; k <= 4; ++k) {
        const int track = worldTrack[static_cast<std::size_t>(k - 1)];
        jobs.push_back({"vo_audio/zentrel_drones", "zentrel_drone" + std::to_string(k) + ".ogg",
                        [track] { return renderDrone(track); }});
    }
    jobs.push_back({"vo_audio/zentrel_menu", "zentrel_menu_loop3.ogg", [] { return renderMenuLoop(false); }});
    jobs.push_back({"vo_audio/zentrel_menu", "zentrel_menu_maxVol_loop2.ogg", [] { return renderMenuLoop(true); }});
    jobs.push_back({"vo_audio/zentrel_menu", "zentrel_menu_click1.ogg", [] { return renderMenuClick(); }});
    jobs.push_back({"vo_audio/zentrel_error", "zentrel_sound_error6.ogg", [] { return renderErrorBuzz(); }});
    for (int track = 0; track < 4; ++track)
        for (int route = 0; route < routeCount; ++route)
            jobs.push_back({"vo_audio/zentrel_touches/" + trackName(track), trackName(track) + "_touche" + std::to_string(route + 1) + ".ogg",
                            [=] { return renderTouchSound(track, route); }});
    return jobs;
}

// Progress of one folder: reported once its last file is written.
struct FolderProgress {
    int files = 0;
    int written = 0;
    bool begun = false;
    FolderReport::Clock::time_point started;
};

} // namespace

bool writeSounds(const std::string& outDir, FolderReport& report)
{
    // Every layer of a route shares one gain, taken from its fullest sound.
    std::array<std::array<float, 4>, 4> gains{};
    runOnPool(16, [&](std::size_t i) { gains[i / 4][i % 4] = routeGain(static_cast<int>(i / 4), static_cast<int>(i % 4)); });

    const std::vector<SoundJob> jobs = listJobs(gains);
    std::map<std::string, FolderProgress> folders;
    for (const SoundJob& job : jobs)
        ++folders[job.folder].files;
    std::mutex progressMutex;
    std::atomic<bool> failed{false};

    runOnPool(jobs.size(), [&](std::size_t i) {
        if (failed)
            return;
        const SoundJob& job = jobs[i];
        {
            std::lock_guard<std::mutex> lock(progressMutex);
            FolderProgress& folder = folders[job.folder];
            if (!folder.begun) {
                folder.begun = true;
                folder.started = report.start();
            }
        }
        std::string error;
        // each file its own fixed stream serial number
        if (!writeOggFile(outDir + "/" + job.folder + "/" + job.name, job.render(), 1000u + static_cast<unsigned>(i), error)) {
            failed = true;
            report.failed(error);
            return;
        }
        std::lock_guard<std::mutex> lock(progressMutex);
        FolderProgress& folder = folders[job.folder];
        if (++folder.written == folder.files)
            report.folderDone(job.folder, folder.files, folder.started);
    });
    return !failed;
}
