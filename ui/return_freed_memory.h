#pragma once
// Hands memory freed by large pictures back to the system. The C library keeps
// freed blocks for later use; after a full-screen picture is dropped that would
// leave the process as large as while it was shown.
#if defined(__GLIBC__)
#include <malloc.h>
#endif

inline void returnFreedMemory()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}
