#pragma once
// What start-up found in "profile.zob", kept from the load to the save at exit,
// which decides by it whether it may replace the file.
enum class ProfileOrigin {
    Unknown,    // never loaded: saved as usual
    Whole,      // read whole, or created
    Damaged,    // short, or holding impossible values: copied to "profile.zob.bak"
                // before the first save replaces it
    Unreadable, // there but not read: left exactly as it is for the whole run
};

// The error of a profile that is neither a file nor a folder (a device, a pipe).
constexpr int profileNotAFile = -1;

struct ProfileLoad {
    ProfileOrigin origin = ProfileOrigin::Unknown;
    int error = 0; // errno of an unreadable profile (or profileNotAFile)
};
