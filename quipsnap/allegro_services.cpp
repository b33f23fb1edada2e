// The real start-up services, Allegro's own calls. They are the program's
// alone: the window's calls need Xlib, and the tests bring their own table.

#include <allegro.h>

#include <cstdlib>
#include <ctime>

#include "card_game_startup.h"
#include "lcg_random.h"
#include "startup.h"
#include "tick_source.h"
#include "window_manager_wakeup.h"

namespace quipsnap {
namespace {

const StartupServices kAllegroServices = {
    [] { return allegro_init(); },
    set_color_depth,
    setGraphicsModeWakingWindowManager,
    watchCloseButton,
    displayXftDpi,
    install_timer,
    install_keyboard,
    install_mouse,
    text_mode,
    reserve_voices,
    install_sound,
    [] { return std::time(nullptr); },
    lcg::srand,
    [](int ticksPerSecond) { return startTickSource(ticksPerSecond, allegro_error, ALLEGRO_ERROR_SIZE); },
    create_bitmap,
    [](const char* text) { allegro_message("%s", text); },
    std::exit,
};

}  // namespace

const StartupServices& allegroServices() { return kAllegroServices; }

}  // namespace quipsnap
