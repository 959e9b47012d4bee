#include "audio/audio_diagnostics.h"
#include "audio/sfml_error_filter.h"

#include <cstdlib>
#include <dlfcn.h>

namespace {

// ALSA's error handler, as its header declares it.
using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int error, const char* format, ...);
using SetAlsaErrorHandler = int (*)(AlsaErrorHandler handler);

void dropAlsaMessage(const char*, int, const char*, int, const char*, ...) {}

// ALSA prints its errors itself unless a handler is set. OpenAL loads the
// library on its own when it tries ALSA; the handler set here is the one it
// finds there. Nothing to do where ALSA is not installed.
void quietAlsa()
{
    void* alsa = dlopen("libasound.so.2", RTLD_LAZY);
    if (!alsa) return;
    // Kept loaded for the whole run: unloading it would forget the handler.
    const auto set = reinterpret_cast<SetAlsaErrorHandler>(dlsym(alsa, "snd_lib_error_set_handler"));
    if (set) set(dropAlsaMessage);
}

} // namespace

void prepareAudioDiagnostics()
{
    if (!std::getenv("ALSOFT_LOGLEVEL")) {
        // OpenAL reads it when its first device opens; 0 is no log at all.
        setenv("ALSOFT_LOGLEVEL", "0", 1);
        quietAlsa();
    }
    installSfmlErrorFilter();
}
