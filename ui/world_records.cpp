#include "ui/world_records.h"
#include "ui/text_formats.h"

RunVerdict applyRunResult(std::vector<float>& progress, std::vector<float>& bestScore,
                          std::vector<float>& bestTime, int track,
                          int score, float runProgress, float runTime, bool exploreMode)
{
    RunVerdict verdict;
    if (exploreMode) {
        if (runTime > bestTime[track]) {
            bestTime[track] = runTime;
            verdict.newRecord = true;
        }
        verdict.resultLine = "Time: " + timeText(runTime);
        return verdict;
    }
    verdict.resultLine = integerText(score);
    if (runProgress == 1.0f && progress[track] < 1.0f) verdict.worldCompleted = true;
    if (runProgress > progress[track]) progress[track] = runProgress;
    if (static_cast<float>(score) > bestScore[track]) {
        bestScore[track] = static_cast<float>(score);
        verdict.newRecord = true;
    }
    if (runProgress == 1.0f) verdict.levelComplete = true;
    return verdict;
}

int dotsColumns(unsigned textureWidth, float progress)
{
    return static_cast<int>((static_cast<float>(textureWidth) - 1.0f) * progress + 1.0f);
}
