#include "ui/interface.h"

#include "profile/profile_file.h"

void Interface::loadProfile()
{
    loadProfileTables(profileStream, profileLoad, worldProgress, worldBestScore, worldBestTime, *log);
}

void Interface::saveProfile()
{
    saveProfileTables(profileStream, profileLoad, worldProgress, worldBestScore, worldBestTime, *log);
}
