#pragma once
// Why a file the game needs cannot be had, in the words its reports use. A
// missing file, one behind a folder that is a file, and one the player may not
// read are told apart: each wants a different mend.
#include <string>

// "" for a regular file that can be opened for reading; else "is missing",
// "is not a file", "cannot be reached (<folder> is not a folder)" or
// "cannot be read (<the system's reason>)".
std::string fileProblem(const std::string& path);
