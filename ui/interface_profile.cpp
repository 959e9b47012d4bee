/*
 * Reads and writes the three per-world record tables (progress, best score, best time) through the
 * profile file functions, logging to the interface's log stream.
 */
#include "ui/interface.h"

#include "profile/profile_file.h"

void Interface::loadProfile()
{
    loadProfileTables(records.profileStream, records.profileLoad, records.worldProgress, records.worldBestScore,
                      records.worldBestTime, *log);
}

void Interface::saveProfile()
{
    saveProfileTables(records.profileStream, records.profileLoad, records.worldProgress, records.worldBestScore,
                      records.worldBestTime, *log);
}
