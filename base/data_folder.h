#pragma once
// Where the game data ("graphs/", "vo_audio/") is read from: the working
// directory, unless the player named another folder (--data). The player's own
// files (log, profile, key bindings) always stay in the working directory.
#include <string>

// Set once at start-up, before any data is read or any loader thread starts.
void setDataFolder(const std::string& folder);
const std::string& dataFolder(); // empty: the working directory
// The path to read a data file given relative to the data folder.
std::string dataFile(const std::string& relative);
