#include "ui/menu_hit_tests.h"
#include "game/world_tables.h"

// The pointer on the very top or bottom row would divide by zero below.
static float keepOffEdges(float y, float height)
{
    if (y == 0.0f) return 1.0f;
    if (y == height) return height - 1.0f;
    return y;
}

// Bands exclude their lower and include their upper reference bound.
static bool inBand(float y, float height, float lower, float upper)
{
    return y > lower * height / 1536.0f && y <= upper * height / 1536.0f;
}

static bool completed(const std::vector<float>& progress, int track)
{
    return track >= 0 && track < static_cast<int>(progress.size()) && progress[track] == 1.0f;
}

int sideOfWindow(float x, float y, float height, float aspectRatio)
{
    y = keepOffEdges(y, height);
    const float a = x / y;
    const float b = x / (height - y);
    const float r = aspectRatio;
    if (r < a && r < b) return 1;
    if (a < r && b < r) return 3;
    if (a < r && b > r) return 2;
    return -1;
}

int panelButtonAt(float x, float y, float width, float height)
{
    y = keepOffEdges(y, height);
    if (y > 165.0f * height / 1536.0f && y < 537.0f * height / 1536.0f) {
        if (x > 242.0f * width / 2048.0f && x < 521.0f * width / 2048.0f) return 1;
        if (x > 1524.0f * width / 2048.0f && x < 1868.0f * width / 2048.0f) return 2;
    }
    return 0;
}

int exploreListItemAt(float x, float y, float width, float height, const std::vector<float>& progress)
{
    y = keepOffEdges(y, height);
    int item = -1;
    if (inBand(y, height, 860.0f, 1017.0f)) item = 1;
    else if (inBand(y, height, 1017.0f, 1137.0f)) item = 3;
    else if (inBand(y, height, 1137.0f, 1278.0f)) item = 2;
    else if (inBand(y, height, 1278.0f, 1400.0f)) item = 0;
    if (x <= 300.0f * width / 2048.0f) item = 5;
    if (x >= 1850.0f * width / 2048.0f) return 6;
    if (item >= 0 && item <= 3 && !completed(progress, worldTrack[item])) return -2;
    return item;
}

int normalListItemAt(float x, float y, float width, float height)
{
    y = keepOffEdges(y, height);
    int item = -1;
    if (inBand(y, height, 800.0f, 934.0f)) item = 8;
    else if (inBand(y, height, 934.0f, 1060.0f)) item = 1;
    else if (inBand(y, height, 1060.0f, 1179.0f)) item = 3;
    else if (inBand(y, height, 1179.0f, 1312.0f)) item = 2;
    else if (inBand(y, height, 1312.0f, 1440.0f)) item = 0;
    if (x <= 220.0f * width / 2048.0f) item = 5;
    if (x >= 1700.0f * width / 2048.0f) item = 6;
    return item;
}

int nextCompletedRow(const std::vector<float>& progress, int from, bool forward)
{
    if (forward) {
        for (int row = from + 1; row <= 3; ++row)
            if (completed(progress, row)) return row;
    } else {
        for (int row = from - 1; row >= 0; --row)
            if (completed(progress, row)) return row;
    }
    return from;
}

bool noRowCompleted(const std::vector<float>& progress)
{
    for (int row = 0; row < 4; ++row)
        if (completed(progress, row)) return false;
    return true;
}
