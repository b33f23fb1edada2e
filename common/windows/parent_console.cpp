// A Windows program without a console of its own writes its --help,
// --version and error lines into the console it was started from: before
// main, standard output and error without a handle are led there. Handles
// that lead somewhere already (a pipe, a file, Wine's terminal) stay.

#include <windows.h>

#include <cstdio>

namespace {

bool hasHandle(DWORD which) {
    HANDLE handle = GetStdHandle(which);
    return handle != nullptr && handle != INVALID_HANDLE_VALUE;
}

const bool ledToParentConsole = [] {
    const bool output = hasHandle(STD_OUTPUT_HANDLE);
    const bool errors = hasHandle(STD_ERROR_HANDLE);
    if ((output && errors) || !AttachConsole(ATTACH_PARENT_PROCESS)) return false;
    if (!output) std::freopen("CONOUT$", "w", stdout);
    if (!errors) std::freopen("CONOUT$", "w", stderr);
    return true;
}();

}  // namespace
