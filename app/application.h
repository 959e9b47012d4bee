#pragma once
// The whole game: start-up, the frame loop, and the exit status.
struct Options;
int runApplication(const Options& options);
