// The picture half of the asset generator: every folder of pictures under
// "graphs/" and the game's font. Folders are drawn on two threads; each file's
// bytes depend only on the drawing code, never on timing or thread order.
#include "tools/folder_report.h"
#include "tools/pictures/picture_folders.h"
#include "tools/pictures/text_writer.h"

#include <atomic>
#include <filesystem>
#include <functional>
#include <thread>
#include <vector>

// Counts only pictures that were written; on failure the first message is kept and later ones are
// dropped, so the report names the first file that went wrong.
bool FolderOutput::save(const Canvas& picture, const std::string& name)
{
    if (!picture.save(folder + "/" + name)) {
        if (failure.empty())
            failure = "cannot write " + folder + "/" + name;
        return false;
    }
    ++files;
    return true;
}

// The error_code overload reports a failed copy instead of throwing, and overwrite_existing lets a
// rerun replace the font from an earlier run.
bool FolderOutput::copy(const std::string& source, const std::string& name)
{
    std::error_code error;
    std::filesystem::copy_file(source, folder + "/" + name, std::filesystem::copy_options::overwrite_existing, error);
    if (error) {
        if (failure.empty())
            failure = "cannot copy " + source + " to " + folder + "/" + name + ": " + error.message();
        return false;
    }
    ++files;
    return true;
}

namespace {

// Writers that draw no words ignore the TextWriter; the lambdas below adapt them to this one
// signature.
struct PictureJob {
    std::string folder;   // under outDir
    std::function<void(FolderOutput&, const TextWriter&)> write;
};

// Largest first, so the two threads finish close together.
std::vector<PictureJob> pictureJobs()
{
    // Workers take jobs in this order from a shared counter, so the order sets which folders start
    // first.
    return {
        {"graphs/Atlas", [](FolderOutput& o, const TextWriter&) { writeCreatureSheets(o); }},
        {"graphs/Board", [](FolderOutput& o, const TextWriter&) { writeBoards(o); }},
        {"graphs/Menu/makingof", writeMakingOf},
        {"graphs/Menu/fondsNus", writeBackdrops},
        {"graphs/Tuto", writeTutorial},
        {"graphs/Menu/texts", writeLabels},
        {"graphs/Slime", [](FolderOutput& o, const TextWriter&) { writeHomeSheets(o); }},
        {"graphs/Jauges", [](FolderOutput& o, const TextWriter&) { writeGaugeSheets(o); }},
        {"graphs/Button", [](FolderOutput& o, const TextWriter&) { writeGrabHandSheets(o); }},
        {"graphs/Menu", [](FolderOutput& o, const TextWriter&) { writeVolumeIcon(o); }},
        {"graphs/Icon", [](FolderOutput& o, const TextWriter&) { writeGameIcon(o); }},
    };
}

// create_directories also makes missing parents and reports no error when the folder already
// exists.
bool makeFolder(const std::string& path, FolderReport& report)
{
    std::error_code error;
    std::filesystem::create_directories(path, error);
    if (error) {
        report.failed("cannot create " + path + ": " + error.message());
        return false;
    }
    return true;
}

} // namespace

// The calling thread and one helper run the same worker, each pulling the next job index from
// nextJob, so each folder is written once by whichever thread gets it; ok turns false if any
// folder or font fails.
bool writePictures(const std::string& outDir, FolderReport& report)
{
    const std::vector<PictureJob> jobs = pictureJobs();
    std::atomic<size_t> nextJob{0};
    std::atomic<bool> ok{true};
    auto worker = [&] {
        TextWriter text;
        // Each thread opens its own TextWriter; if one cannot open the font, only that thread
        // stops and the other goes on taking jobs.
        if (!text.ready()) {
            report.failed(std::string("cannot open the font ") + gameFontSource);
            ok = false;
            return;
        }
        // nextJob++ returns the old value, so two threads never get the same index; a thread stops
        // once its index passes the last job.
        for (size_t i = nextJob++; i < jobs.size(); i = nextJob++) {
            auto started = report.start();
            FolderOutput out(outDir + "/" + jobs[i].folder);
            if (!makeFolder(out.folder, report)) {
                ok = false;
                // A folder that cannot be created is skipped without a folderDone entry.
                continue;
            }
            jobs[i].write(out, text);
            if (!out.failure.empty()) {
                report.failed(out.failure);
                ok = false;
            }
            report.folderDone(jobs[i].folder, out.files, started);
        }
    };
    std::thread helper(worker);
    worker();
    helper.join();
    return ok;
}

// Copies the game's font into graphs/ as SATELLITE.OTF; copy's result is not used, because
// out.failure carries the message.
bool writeFont(const std::string& outDir, FolderReport& report)
{
    auto started = report.start();
    FolderOutput out(outDir + "/graphs");
    if (!makeFolder(out.folder, report))
        return false;
    out.copy(gameFontSource, "SATELLITE.OTF");
    if (!out.failure.empty()) {
        report.failed(out.failure);
        return false;
    }
    report.folderDone("graphs", out.files, started);
    return true;
}
