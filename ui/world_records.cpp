/*
 * Applies a finished run to the per-track progress, best score and best time tables, and turns
 * those records into the texts of the world lists. applyRunResult changes only the given track's
 * entries and reports what changed; the list helpers only read the values, treating a NaN as no
 * record.
 */
#include "ui/world_records.h"
#include "ui/float_to_int.h"
#include "ui/text_formats.h"

#include <algorithm>

RunVerdict applyRunResult(std::vector<float>& progress, std::vector<float>& bestScore,
                          std::vector<float>& bestTime, int track,
                          int score, float runProgress, float runTime, bool exploreMode)
{
    RunVerdict verdict;
    if (exploreMode) {
        // A longer explore time is the better one, and explore runs never touch progress or score.
        if (runTime > bestTime[track]) {
            bestTime[track] = runTime;
            verdict.newRecord = true;
        }
        verdict.resultLine = "Time: " + timeText(runTime);
        return verdict;
    }
    verdict.resultLine = "Score: " + integerText(score);
    // This test must come before progress is raised on the next line, so that a world already at
    // 1.0 is not completed twice.
    if (runProgress == 1.0f && progress[track] < 1.0f) verdict.worldCompleted = true;
    if (runProgress > progress[track]) progress[track] = runProgress;
    if (static_cast<float>(score) > bestScore[track]) {
        bestScore[track] = static_cast<float>(score);
        verdict.newRecord = true;
    }
    // Unlike worldCompleted, this holds for every run that reaches 1.0, even a repeat one.
    if (runProgress == 1.0f) verdict.levelComplete = true;
    return verdict;
}

int dotsColumns(unsigned textureWidth, float progress)
{
    // Progress outside 0..1 (NaN included) is held to the bar.
    const float held = progress > 0.0f ? std::min(progress, 1.0f) : 0.0f;
    // The bar is stretched from one column to all of them: with a width of 101, a progress of 0.5
    // gives 51 columns.
    return truncateToInt((static_cast<float>(textureWidth) - 1.0f) * held + 1.0f);
}

std::string worldTimeListText(float progress, float bestTime)
{
    // Written so that a NaN progress counts as not completed, and a NaN time as none.
    if (!(progress >= 1.0f)) return "locked";
    return bestTime > 0.0f ? timeText(bestTime) : std::string("not yet");
}

bool worldTimeIsQuiet(float progress, float bestTime)
{
    // This is true exactly when worldTimeListText gives "locked" or "not yet".
    return !(progress >= 1.0f && bestTime > 0.0f);
}

std::string worldScoreListText(float bestScore)
{
    return bestScore == 0.0f ? std::string("not yet") : bestScoreText(bestScore);
}

bool noWorldPlayedYet(const std::vector<float>& progress, const std::vector<float>& bestScore,
                      const std::vector<float>& bestTime)
{
    // Any record, even one read as NaN from a damaged profile, is a world played.
    const auto played = [](float value) { return value != 0.0f; };
    // With all three tables empty, this also counts as no world played.
    return std::none_of(progress.begin(), progress.end(), played) &&
           std::none_of(bestScore.begin(), bestScore.end(), played) &&
           std::none_of(bestTime.begin(), bestTime.end(), played);
}
