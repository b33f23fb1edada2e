#include "quiet_alsa.h"

#include <dlfcn.h>

namespace {

// ALSA's snd_lib_error_handler_t and snd_lib_error_set_handler, whose header
// the game does not need: a null handler puts ALSA's own back.
using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int error, const char* format, ...);
using SetAlsaErrorHandler = int (*)(AlsaErrorHandler handler);

constexpr const char* kAlsaLibrary = "libasound.so.2";
constexpr const char* kSetHandlerSymbol = "snd_lib_error_set_handler";

void dropAlsaError(const char*, int, const char*, int, const char*, ...) {}

void setAlsaErrorHandler(void* library, AlsaErrorHandler handler) {
    if (library == nullptr) return;
    if (auto set = reinterpret_cast<SetAlsaErrorHandler>(dlsym(library, kSetHandlerSymbol))) set(handler);
}

}  // namespace

// RTLD_NOLOAD: only the library Allegro's module already brought in.
QuietAlsa::QuietAlsa() : library_(dlopen(kAlsaLibrary, RTLD_LAZY | RTLD_NOLOAD)) {
    setAlsaErrorHandler(library_, dropAlsaError);
}

QuietAlsa::~QuietAlsa() {
    setAlsaErrorHandler(library_, nullptr);
    if (library_ != nullptr) dlclose(library_);
}
