// The data manifest: its checksum, its text and what a look at the data folder
// finds against it; and the words a failed load is reported with.
#include "base/data_manifest.h"
#include "app/failure_report.h"
#include "base/file_checksum.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace {

std::vector<ManifestEntry> twoFiles()
{
    // Listed out of path order, so the text test shows manifestText sorting by path; the sizes, 3
    // and 5, match the contents the size checks write.
    return {{"vo_audio/b c.ogg", 3, 0xe71fa2190541574bull}, {"graphs/a.png", 5, 0x0123456789abcdefull}};
}

} // namespace

TEST(DataManifest, ChecksumIsFnv1a64AcrossReadBlocks)
{
    // Fixed sums for short inputs pin the algorithm; the empty input yields its starting value.
    EXPECT_EQ(fnv1a64("", 0), 0xcbf29ce484222325ull);
    EXPECT_EQ(fnv1a64("a", 1), 0xaf63dc4c8601ec8cull);
    EXPECT_EQ(fnv1a64("foobar", 6), 0x85944171f73967e8ull);

    // Longer than one read block: the file's sum must run on across blocks.
    ScratchDir dir;
    std::string bytes(200000, '\0');
    // The bytes vary along the file, so a sum that restarted at a block edge would not match the
    // sum over the whole buffer.
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7 % 251);
    dir.write("big.bin", bytes);
    std::uint64_t sum = 0;
    ASSERT_TRUE(fileChecksum("big.bin", sum));
    EXPECT_EQ(sum, fnv1a64(bytes.data(), bytes.size()));
    // A file that cannot be opened gives false rather than a sum.
    EXPECT_FALSE(fileChecksum("absent.bin", sum));
}

TEST(DataManifest, TextIsSortedAndReadsBack)
{
    const std::string text = manifestText(twoFiles());
    // A header with the count, then one line per file in path order: path, decimal size and 16
    // lowercase hex digits.
    EXPECT_EQ(text, "Zentrel data: 2 files\n"
                    "graphs/a.png 5 0123456789abcdef\n"
                    "vo_audio/b c.ogg 3 e71fa2190541574b\n");
    std::vector<ManifestEntry> entries;
    std::string problem;
    // The path keeps its space, so a space inside a path does not split it.
    ASSERT_TRUE(parseManifest(text, entries, problem)) << problem;
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[1].path, "vo_audio/b c.ogg");
    EXPECT_EQ(entries[1].size, 3u);
    EXPECT_EQ(entries[1].checksum, 0xe71fa2190541574bull);
}

TEST(DataManifest, DamagedTextIsRefusedWithItsReason)
{
    const std::string whole = manifestText(twoFiles());
    const struct {
        const char* name;
        std::string text;
        const char* reason;
    } cases[] = {
        {"empty", "", "its first line is not \"Zentrel data: N files\""},
        {"no header", "graphs/a.png 5 0123456789abcdef\n", "its first line is not \"Zentrel data: N files\""},
        {"cut at a line end", whole.substr(0, whole.find("vo_audio")), "1 files listed, 2 announced"},
        {"cut in a line", whole.substr(0, whole.size() - 9), "line 3 cannot be read"},
        {"a line too many", whole + "graphs/x.png 1 0123456789abcdef\n", "3 files listed, 2 announced"},
        {"no size", "Zentrel data: 1 files\ngraphs/a.png 0123456789abcdef\n", "line 2 cannot be read"},
        {"size not a number", "Zentrel data: 1 files\ngraphs/a.png 5k 0123456789abcdef\n", "line 2 cannot be read"},
        {"checksum in capitals", "Zentrel data: 1 files\ngraphs/a.png 5 0123456789ABCDEF\n", "line 2 cannot be read"},
        {"checksum cut", "Zentrel data: 1 files\ngraphs/a.png 5 0123456789abcde\n", "line 2 cannot be read"},
        {"blank line", "Zentrel data: 1 files\n\n", "line 2 cannot be read"},
        {"no file", "Zentrel data: 0 files\n", "it lists no file"},
    };
    for (const auto& c : cases) {
        std::vector<ManifestEntry> entries;
        std::string problem;
        EXPECT_FALSE(parseManifest(c.text, entries, problem)) << c.name;
        EXPECT_EQ(problem, c.reason) << c.name;
    }
}

TEST(DataManifest, SizeCheckNamesTheFirstFileThatIsNotAsListed)
{
    ScratchDir dir;
    dir.write("graphs/a.png", "12345");
    dir.write("vo_audio/b c.ogg", "abc");
    std::vector<ManifestEntry> entries = twoFiles();
    // Sorted by path, so "first" means first in path order.
    std::sort(entries.begin(), entries.end(), [](auto& a, auto& b) { return a.path < b.path; });
    DataProblem problem;
    // Both files have their listed sizes, so nothing is found.
    EXPECT_FALSE(firstSizeProblem("", entries, problem));

    // One byte longer than listed: the reason gives both sizes.
    dir.write("vo_audio/b c.ogg", "abcd");
    ASSERT_TRUE(firstSizeProblem("", entries, problem));
    EXPECT_EQ(problem.file, "vo_audio/b c.ogg");
    EXPECT_EQ(problem.reason, "is damaged: 4 bytes instead of 3");

    // graphs/a.png comes first in path order, so it is named instead of the still-wrong vo_audio
    // file.
    std::filesystem::remove("graphs/a.png");
    ASSERT_TRUE(firstSizeProblem("", entries, problem));
    EXPECT_EQ(problem.file, "graphs/a.png");
    EXPECT_EQ(problem.reason, "is missing");

    // A folder where the file should be is told apart from a missing file.
    std::filesystem::create_directory("graphs/a.png");
    ASSERT_TRUE(firstSizeProblem(dir.path(), entries, problem));   // the same, from another folder
    EXPECT_EQ(problem.file, "graphs/a.png");
    EXPECT_EQ(problem.reason, "is not a file");
}

TEST(DataManifest, ChecksumCheckFindsDamageThatKeepsTheSize)
{
    ScratchDir dir;
    dir.write("graphs/a.png", "12345");
    dir.write("vo_audio/b c.ogg", "abc");
    std::vector<ManifestEntry> entries;
    for (const char* path : {"graphs/a.png", "vo_audio/b c.ogg"}) {
        // Real sizes and sums, so the manifest written from them matches the folder.
        ManifestEntry entry{path, std::filesystem::file_size(path), 0};
        ASSERT_TRUE(fileChecksum(path, entry.checksum));
        entries.push_back(entry);
    }
    dir.write("manifest.txt", manifestText(entries));
    std::vector<ManifestEntry> read;
    DataProblem problem;
    ASSERT_TRUE(readManifest(dir.path(), read, problem)) << problem.reason;
    EXPECT_TRUE(checksumProblems(dir.path(), read).empty());

    // Same length, one byte changed: only the checksum can notice.
    dir.write("graphs/a.png", "12045");
    std::filesystem::remove("vo_audio/b c.ogg");
    // Unlike the size check, every problem is returned, in entry order.
    const std::vector<DataProblem> problems = checksumProblems(dir.path(), read);
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_EQ(problems[0].file, "graphs/a.png");
    // Only the reason's start is compared; what follows the prefix is not checked.
    EXPECT_EQ(problems[0].reason.rfind("is damaged: checksum ", 0), 0u) << problems[0].reason;
    EXPECT_EQ(problems[1].file, "vo_audio/b c.ogg");
    EXPECT_EQ(problems[1].reason, "is missing");

    std::filesystem::remove("manifest.txt");
    EXPECT_FALSE(readManifest(dir.path(), read, problem));
    EXPECT_EQ(problem.file, "manifest.txt");
    EXPECT_EQ(problem.reason, "is missing");
    // A data folder given as a file is not "missing" its manifest.
    EXPECT_FALSE(readManifest(dir.path() + "/graphs/a.png", read, problem));
    EXPECT_EQ(problem.reason, "cannot be reached (" + dir.path() + "/graphs/a.png is not a folder)");
}

TEST(FailureReport, SaysWhyALoadFailed)
{
    ScratchDir dir;
    dir.write("graphs/broken.png", "not a picture");
    std::filesystem::create_directory("graphs/folder.png");
    // Absent, a folder, and content that does not decode each get their own words.
    EXPECT_EQ(whyLoadFailed("graphs/absent.png"), "is missing");
    EXPECT_EQ(whyLoadFailed("graphs/folder.png"), "is not a file");
    EXPECT_EQ(whyLoadFailed("graphs/broken.png"), "is damaged (it cannot be decoded)");
    // A folder on the way that is a file (a data folder given as a file).
    dir.write("sounds", "a file, not a folder");
    EXPECT_EQ(whyLoadFailed("sounds/drone.ogg"), "cannot be reached (sounds is not a folder)");
    std::filesystem::remove("sounds");
    std::filesystem::create_directory("sounds");
    // A file the player may not read (the superuser reads anything).
    dir.write("sounds/locked.ogg", "x");
    std::filesystem::permissions("sounds/locked.ogg", std::filesystem::perms::none);
    // The refusal carries the system's error text.
    if (geteuid() != 0) {
        EXPECT_EQ(whyLoadFailed("sounds/locked.ogg"), "cannot be read (Permission denied)");
    }

    std::ostringstream log;
    // Captured to show the report goes to standard error as well as to the log.
    CapturedStream errors(std::cerr);
    // The line is the context, a colon, the path and the reason whyLoadFailed gives.
    reportLoadFailure(log, "error loading final music", "graphs/broken.png");
    const std::string line = "error loading final music: graphs/broken.png is damaged (it cannot be decoded)\n";
    EXPECT_EQ(log.str(), line);
    EXPECT_EQ(errors.text(), line);

    // A folder name with a line break in it keeps the report one line.
    std::ostringstream oneLine;
    reportFailure(oneLine, "game data not found in /tmp/two\nlines", "manifest.txt", "is missing");
    // The line break is written as a backslash and n.
    EXPECT_EQ(oneLine.str(), "game data not found in /tmp/two\\nlines: manifest.txt is missing\n");
}
