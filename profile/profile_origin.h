#pragma once
// What start-up found in "profile.zob". It rides on the profile's input stream,
// which lives from the load to the save, so that the save at exit knows whether
// it may replace the file.
#include <ios>

enum class ProfileOrigin : long {
    Unknown = 0,   // never loaded: saved as usual
    Whole,         // read whole, or created
    Damaged,       // short: copied to "profile.zob.bak" before the first save replaces it
    Unreadable,    // there but not read: left exactly as it is for the whole run
};

// `error` is the errno of an unreadable profile (or profileNotAFile).
void setProfileOrigin(std::ios_base& stream, ProfileOrigin origin, int error = 0);
ProfileOrigin profileOrigin(std::ios_base& stream);
int profileOriginError(std::ios_base& stream);

// The error of a profile that is neither a file nor a folder (a device, a pipe).
constexpr int profileNotAFile = -1;
