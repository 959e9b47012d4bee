#pragma once
// The record rules of a finished run, on the three per-track tables.
#include <string>
#include <vector>

struct RunVerdict {
    bool newRecord = false;       // best score or best explore time improved
    bool levelComplete = false;   // the run reached progress 1.0
    bool worldCompleted = false;  // the world's progress rose to 1.0 for the first time
    std::string resultLine;       // what the results panel shows
};

// Explore runs only ever raise the best time; normal runs raise progress and best score.
RunVerdict applyRunResult(std::vector<float>& progress, std::vector<float>& bestScore,
                          std::vector<float>& bestTime, int track,
                          int score, float runProgress, float runTime, bool exploreMode);

// Columns of the dots bar shown for a progress: one column at 0, the whole bar at 1.
int dotsColumns(unsigned textureWidth, float progress);

// A world's row in the explore list: "locked" until the world is completed,
// "not yet" until it is explored, then its best time.
std::string worldTimeListText(float progress, float bestTime);
// Whether that row shows a word rather than a time: words are written quieter.
bool worldTimeIsQuiet(float progress, float bestTime);
// A world's row in the normal list: "not yet" for no score yet, else the best score.
std::string worldScoreListText(float bestScore);
// No world played yet, in either mode (a first run): the normal list points
// the player at the tutorial.
bool noWorldPlayedYet(const std::vector<float>& progress, const std::vector<float>& bestScore,
                      const std::vector<float>& bestTime);
