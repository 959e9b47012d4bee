#pragma once
// How a route's grabs went in one run: what the game made of each grab (shown
// at the route's pad for a moment), each creature's outcome, and how many
// frames from its landing each grab came (the results panel charts them).
#include <array>

// What a grab met: a creature too early, in time or too late, or nothing in reach.
enum class GrabJudgement { None, Early, InTime, Late, Empty };

// A grab's judgement stays up at the pad this long, in seconds of play.
constexpr float grabMarkSeconds = 0.45f;

// The mark of the route's last grab: gone once its time is up.
struct GrabMark {
    GrabJudgement judgement = GrabJudgement::None;
    float secondsLeft = 0.0f;
    bool shown() const { return judgement != GrabJudgement::None && secondsLeft > 0.0f; }
};

// The frames from the landing the chart has a bar for: a grab earlier or
// later than these counts in the first or last bar.
constexpr int firstChartedFrame = -5;
constexpr int lastChartedFrame = 12;
constexpr int chartedFrames = lastChartedFrame - firstChartedFrame + 1;

constexpr int chartBar(int framesFromLanding)
{
    const int bar = framesFromLanding - firstChartedFrame;
    return bar < 0 ? 0 : (bar >= chartedFrames ? chartedFrames - 1 : bar);
}

struct GrabTally {
    // Creatures by outcome; `missed` landed uncaught (or fell to a hand held closed).
    int inTime = 0;
    int early = 0;
    int late = 0;
    int missed = 0;
    // Grabs that closed on nothing.
    int emptyGrabs = 0;
    // Creatures that reached their landing uncaught (the first frame of it).
    int landings = 0;
    // Grabs that met a creature, by frames from its landing.
    std::array<int, chartedFrames> grabFrames{};

    int creatures() const { return inTime + early + late + missed; }
    // Every grab: those that met a creature and those that closed on nothing.
    int grabs() const
    {
        int met = 0;
        for (int count : grabFrames) met += count;
        return met + emptyGrabs;
    }
    // Caught in time, out of every creature that came: 0 when none came.
    float accuracy() const { return creatures() == 0 ? 0.0f : static_cast<float>(inTime) / creatures(); }
    int notInTime() const { return early + late + missed; }

    GrabTally& operator+=(const GrabTally& other)
    {
        inTime += other.inTime;
        early += other.early;
        late += other.late;
        missed += other.missed;
        emptyGrabs += other.emptyGrabs;
        landings += other.landings;
        for (int bar = 0; bar < chartedFrames; ++bar) grabFrames[bar] += other.grabFrames[bar];
        return *this;
    }
};
