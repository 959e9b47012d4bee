/*
 * Passes the Interface's profile stream, load state and tables to the profile functions.
 * writeProfile goes straight to writeProfileTables, skipping the start-up checks that saveProfile
 * applies, and copies the reason out only when given a pointer.
 */
#include "profile/profile_file.h"
#include "ui/interface.h"

void Interface::loadProfile()
{
    loadProfileTables(profileStream, profileLoad, worldProgress, worldBestScore, worldBestTime, *log);
}

bool Interface::writeProfile(std::string* failure)
{
    std::string reason;
    const bool written = writeProfileTables(profileFileName, worldProgress, worldBestScore, worldBestTime, reason);
    if (failure) *failure = reason;
    return written;
}

void Interface::saveProfile()
{
    saveProfileTables(profileStream, profileLoad, worldProgress, worldBestScore, worldBestTime, *log);
}
