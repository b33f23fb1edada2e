#include "quiet_alsa.h"

#include <dlfcn.h>

#include <cstdarg>
#include <cstdio>

namespace {

// ALSA's snd_lib_error_handler_t and snd_lib_error_set_handler, whose header
// the game does not need: a null handler puts ALSA's own back.
using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int error, const char* format, ...);
using SetAlsaErrorHandler = int (*)(AlsaErrorHandler handler);

constexpr const char* kAlsaLibrary = "libasound.so.2";
constexpr const char* kSetHandlerSymbol = "snd_lib_error_set_handler";

// Long enough for ALSA's messages, which name a device or a file.
constexpr int kAlsaLineSize = 256;

// Written on the thread that installs sound, the only one that calls ALSA then.
std::string firstAlsaLine;

void keepFirstAlsaLine(const char*, int, const char*, int, const char* format, ...) {
    if (!firstAlsaLine.empty()) return;
    char line[kAlsaLineSize];
    std::va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(line, sizeof line, format, arguments);
    va_end(arguments);
    firstAlsaLine = line;
}

void setAlsaErrorHandler(void* library, AlsaErrorHandler handler) {
    if (library == nullptr) return;
    if (auto set = reinterpret_cast<SetAlsaErrorHandler>(dlsym(library, kSetHandlerSymbol))) set(handler);
}

}  // namespace

// RTLD_NOLOAD: only the library Allegro's module already brought in.
std::string firstAlsaLineDuring(const std::function<void()>& step) {
    void* library = dlopen(kAlsaLibrary, RTLD_LAZY | RTLD_NOLOAD);
    firstAlsaLine.clear();
    setAlsaErrorHandler(library, keepFirstAlsaLine);
    step();
    setAlsaErrorHandler(library, nullptr);
    if (library != nullptr) dlclose(library);
    return firstAlsaLine;
}
