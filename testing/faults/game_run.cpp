#include "game_run.h"

#include <cstdint>

namespace e2e {

void showFirstFrame(GameRun& run, const std::string& title) {
    run.window = run.game->waitForWindow(title, kFaultGroupStartSeconds);
    focus(run.display(), run.window);
    auto drawn = [](const Image& image) {
        for (std::uint32_t pixel : image.pixels)
            if (pixel != 0) return true;
        return false;
    };
    ASSERT_TRUE(drawn(waitForScreen(run.display(), run.window, drawn, kFaultGroupStartSeconds))) << title;
}

}  // namespace e2e
