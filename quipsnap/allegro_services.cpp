// The real start-up services, Allegro's own calls. They are the program's
// alone: the window's calls need Xlib, and the tests bring their own table.

#include <allegro.h>

#include <cstdlib>
#include <ctime>
#include <string>

#include "box_above_game.h"
#include "card_game_startup.h"
#include "desktop_presentation.h"
#include "lcg_random.h"
#include "quiet_alsa.h"
#include "startup.h"
#include "tick_source.h"

namespace quipsnap {
namespace {

// ALSA's first error line during the last install_sound.
std::string soundLibraryLine;

const StartupServices kAllegroServices = {
    initAllegroOnDesktop,
    gameWindowServices(),
    install_timer,
    install_keyboard,
    install_mouse,
    text_mode,
    reserve_voices,
    [](int digitalDriver, int midiDriver, const char* unused) {
        int failure = 0;
        auto install = [&] { failure = install_sound(digitalDriver, midiDriver, unused); };
        soundLibraryLine = firstAlsaLineDuring(install);
        return failure;
    },
    [] { return soundLibraryLine; },
    [] { return std::time(nullptr); },
    lcg::srand,
    [](int ticksPerSecond) { return startTickSource(ticksPerSecond, allegro_error, ALLEGRO_ERROR_SIZE); },
    create_bitmap,
    showBoxAboveGame,
    std::exit,
};

}  // namespace

const StartupServices& allegroServices() { return kAllegroServices; }

}  // namespace quipsnap
