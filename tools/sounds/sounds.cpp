// The sound half of the asset generator: every file under "vo_audio/".
#include "tools/folder_report.h"

#include "base/world_tables.h"
#include "tools/sounds/menu_sounds.h"
#include "tools/sounds/ogg_file.h"
#include "tools/sounds/track_music.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

// render must return one sample vector per entry of names, in the same order, because writeSounds
// writes sounds[n] to names[n].
struct SoundJob {
    std::string folder; // under OUTDIR, as reported
    std::vector<std::string> names;
    // one sound per name
    std::function<std::vector<std::vector<float>>()> render;
};

SoundJob oneSound(const std::string& folder, const std::string& name, std::function<std::vector<float>()> render)
{
    return {folder, {name}, [render] { return std::vector<std::vector<float>>{render()}; }};
}

// Runs work(0 .. count - 1) on a small pool of threads.
void runOnPool(std::size_t count, const std::function<void(std::size_t)>& work)
{
    // At most two workers, and at least one even when hardware_concurrency reports 0.
    const unsigned workers = std::max(1u, std::min(2u, std::thread::hardware_concurrency()));
    std::atomic<std::size_t> next{0};
    std::vector<std::thread> pool;
    for (unsigned w = 0; w < workers; ++w)
        pool.emplace_back([&] {
            // next++ is an atomic fetch-and-add, so each index goes to exactly one worker, which
            // stops at its first index at or past count. Capturing by reference holds because
            // every worker is joined before returning.
            for (std::size_t i = next++; i < count; i = next++)
                work(i);
        });
    for (std::thread& thread : pool)
        thread.join();
}

std::string trackName(int track) { return "zentrel_vo" + std::to_string(track + 1); }

// Every layer sound of every route; each job writes one route's sounds and
// records the route's level for the break music.
std::vector<SoundJob> routeJobs(std::array<std::array<float, 4>, 4>& gains)
{
    std::vector<SoundJob> jobs;
    // The job order also fixes each file's serial number, which derives from the job's index.
    for (int track = 3; track >= 0; --track) // the longest measures first
        for (int route = 0; route < routeCount; ++route) {
            std::vector<std::string> names;
            for (int sound = 1; sound <= layerCount[static_cast<std::size_t>(track)][static_cast<std::size_t>(route)]; ++sound)
                names.push_back(trackName(track) + "_t" + std::to_string(route + 1) + "_" + std::to_string(sound) + ".ogg");
            // Each job writes the applied level of its route's top proper layer through this
            // reference into its own cell, so concurrent jobs never share a cell; gains must
            // outlive the jobs.
            float& gain = gains[static_cast<std::size_t>(track)][static_cast<std::size_t>(route)];
            jobs.push_back({"vo_audio/" + trackName(track) + "_waves", names,
                            [track, route, &gain] { return renderRouteSounds(track, route, gain); }});
        }
    return jobs;
}

// Everything else; the break music needs the routes' levels.
std::vector<SoundJob> otherJobs(const std::array<std::array<float, 4>, 4>& gains)
{
    std::vector<SoundJob> jobs;
    // The break music reads gains by reference only when it renders, after every route job has
    // filled it.
    for (int track = 0; track < 4; ++track)
        jobs.push_back(oneSound("vo_audio/" + trackName(track) + "_waves", trackName(track) + "_break_scoring.ogg",
                                [track, &gains] { return renderBreakMusic(track, gains[static_cast<std::size_t>(track)]); }));
    for (int k = 1; k <= 4; ++k) {
        const int track = worldTrack[static_cast<std::size_t>(k - 1)];
        jobs.push_back(oneSound("vo_audio/zentrel_drones", "zentrel_drone" + std::to_string(k) + ".ogg", [track] { return renderDrone(track); }));
    }
    jobs.push_back(oneSound("vo_audio/zentrel_menu", "zentrel_menu_loop3.ogg", [] { return renderMenuLoop(false); }));
    jobs.push_back(oneSound("vo_audio/zentrel_menu", "zentrel_menu_maxVol_loop2.ogg", [] { return renderMenuLoop(true); }));
    jobs.push_back(oneSound("vo_audio/zentrel_menu", "zentrel_menu_click1.ogg", [] { return renderMenuClick(); }));
    jobs.push_back(oneSound("vo_audio/zentrel_error", "zentrel_sound_error6.ogg", [] { return renderErrorSound(); }));
    for (int track = 0; track < 4; ++track)
        for (int route = 0; route < routeCount; ++route)
            jobs.push_back(oneSound("vo_audio/zentrel_touches/" + trackName(track), trackName(track) + "_touche" + std::to_string(route + 1) + ".ogg",
                                    [=] { return renderTouchSound(track, route); }));
    return jobs;
}

// Progress of one folder: reported once its last file is written.
struct FolderProgress {
    // files counts names across both job lists, so a track's _waves folder, which gets layer
    // sounds and break music, is reported only during the second run.
    int files = 0;
    int written = 0;
    bool begun = false;
    FolderReport::Clock::time_point started;
};

} // namespace

bool writeSounds(const std::string& outDir, FolderReport& report)
{
    std::array<std::array<float, 4>, 4> gains{};
    const std::vector<SoundJob> routes = routeJobs(gains);
    // the break music runs after the routes: it takes their levels
    const std::vector<SoundJob> others = otherJobs(gains);
    std::map<std::string, FolderProgress> folders;
    std::mutex progressMutex;
    std::atomic<bool> failed{false};
    // Each run adds 1000, so route files take serials from 1000 and the rest from 2000. A serial
    // is base + 16 * job index + name index: the third file of job 5 gets 1082. Serials stay
    // distinct while jobs have at most 16 names and a run uses fewer than 1000 numbers.
    unsigned serial = 1000; // each file its own fixed stream serial number

    for (const std::vector<SoundJob>* jobs : {&routes, &others})
        for (const SoundJob& job : *jobs)
            folders[job.folder].files += static_cast<int>(job.names.size());

    auto run = [&](const std::vector<SoundJob>& jobs) {
        runOnPool(jobs.size(), [&](std::size_t i) {
            const SoundJob& job = jobs[i];
            // After a failure, jobs not yet begun skip; jobs already rendering run to their end.
            if (failed)
                return;
            {
                std::lock_guard<std::mutex> lock(progressMutex);
                FolderProgress& folder = folders[job.folder];
                // The first job to start in a folder stamps its start time, under the lock since
                // jobs of one folder may run on both workers.
                if (!folder.begun) {
                    folder.begun = true;
                    folder.started = report.start();
                }
            }
            const std::vector<std::vector<float>> sounds = job.render();
            for (std::size_t n = 0; n < job.names.size(); ++n) {
                std::string error;
                const unsigned fileSerial = serial + static_cast<unsigned>(i * 16 + n);
                // A failed write stops this job's remaining files and marks the whole run failed.
                if (!writeOggFile(outDir + "/" + job.folder + "/" + job.names[n], sounds[n], fileSerial, error)) {
                    failed = true;
                    report.failed(error);
                    return;
                }
            }
            std::lock_guard<std::mutex> lock(progressMutex);
            FolderProgress& folder = folders[job.folder];
            folder.written += static_cast<int>(job.names.size());
            if (folder.written == folder.files)
                report.folderDone(job.folder, folder.files, folder.started);
        });
        // The base moves only after runOnPool has joined its workers, so every file of one run
        // sees the same base.
        serial += 1000;
    };
    run(routes);
    // The other jobs need the route levels, so they are skipped when a route job failed.
    if (!failed)
        run(others);
    return !failed;
}
