#include "player_move.h"

#include <cstdlib>
#include <string>

#include "waiting.h"

namespace e2e {

void moveAsThePlayerDoes(Display* display, Window window, int x, int y) {
    const char* command = std::getenv(kWindowMoveVariable);
    if (command == nullptr) {
        XMoveWindow(display, window, x, y);
        XSync(display, False);
        return;
    }
    const std::string move =
        std::string(command) + " " + std::to_string(window) + " " + std::to_string(x) + " " + std::to_string(y);
    if (std::system(move.c_str()) != 0) fail("the desktop's move failed: " + move);
}

}  // namespace e2e
