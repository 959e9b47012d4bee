#include "profile/profile_origin.h"

// Two words of the stream's own user storage, claimed once for the process.
static int originSlot()
{
    static const int slot = std::ios_base::xalloc();
    return slot;
}

static int errorSlot()
{
    static const int slot = std::ios_base::xalloc();
    return slot;
}

void setProfileOrigin(std::ios_base& stream, ProfileOrigin origin, int error)
{
    stream.iword(originSlot()) = static_cast<long>(origin);
    stream.iword(errorSlot()) = error;
}

ProfileOrigin profileOrigin(std::ios_base& stream)
{
    return static_cast<ProfileOrigin>(stream.iword(originSlot()));
}

int profileOriginError(std::ios_base& stream)
{
    return static_cast<int>(stream.iword(errorSlot()));
}
