#include "window_identity.h"

// Windows knows a program's window by the program's own resources: its
// icons (which watchWindowsWindow puts on the window) and its manifest.
void identifyGameWindow() {}
