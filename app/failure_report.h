#pragma once
// The one line the game writes before it ends with status 1: what it was
// doing, the file and why, on standard error and in the log alike, so that a
// player who sees only one of them still knows which file to look at.
#include <ostream>
#include <string>

// Why a data file could not be loaded, in a few words: what fileProblem says,
// or "is damaged (it cannot be decoded)".
// Asked after the load failed, so a file that is there and can be opened is
// one the decoder refused.
std::string whyLoadFailed(const std::string& file);

// Writes "<what>: <file> <reason>" on standard error and in the log.
void reportFailure(std::ostream& log, const std::string& what, const std::string& file, const std::string& reason);
// The same, with the reason found by whyLoadFailed.
void reportLoadFailure(std::ostream& log, const std::string& what, const std::string& file);
