#include "profile/profile_file.h"
#include "ui/interface.h"
#include <iostream>

void Interface::loadProfile()
{
    profileStream.open(profileFileName, std::ios::binary);
    if (!profileStream.is_open()) {
        // A first start: write the zero tables and read them back like any profile.
        writeProfile();
        profileStream.clear();
        profileStream.open(profileFileName, std::ios::binary);
        *log << "creating new profile" << std::endl;
    } else {
        *log << "loading profile" << std::endl;
    }
    if (!readProfileTables(profileStream, worldProgress, worldBestScore, worldBestTime))
        *log << "error loading profile !" << std::endl;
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
    profileStream.close();
    std::string failure;
    if (writeProfile(&failure)) {
        std::cerr << "profile saved" << std::endl;
        return;
    }
    // The old profile is still whole on disk; say why this one is not.
    std::cerr << "profile not saved: " << failure << std::endl;
    *log << "profile not saved: " << failure << std::endl;
}
