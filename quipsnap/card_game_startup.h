#pragma once
// Quipsnap's start-up: each Allegro service it needs, checked in a fixed
// order. A failure is told in two message boxes, what failed and Allegro's
// reason, and ends the program; only missing sound is survived.

#include <cstdint>
#include <ctime>
#include <string>

#include "command_line.h"
#include "scale_choice.h"
#include "screen_services.h"
#include "startup.h"

struct BITMAP;

namespace quipsnap {

// The calls start-up makes, in one table so that a test can make any of them
// fail and read what the player would be told. Each has Allegro's meaning.
struct StartupServices {
    int (*initAllegro)();
    ScreenServices screen;  // the shared opening's, whose setGraphicsMode also closes the screen
    int (*installTimer)();
    int (*installKeyboard)();
    int (*installMouse)();
    int (*setTextBackground)(int colour);
    void (*reserveVoices)(int digitalVoices, int midiVoices);
    int (*installSound)(int digitalDriver, int midiDriver, const char* unused);
    std::string (*soundLibrarySaid)();  // its first error line during the last installSound, if any
    std::time_t (*currentTime)();
    void (*seedGenerator)(std::uint32_t seed);
    bool (*startTickSource)(int ticksPerSecond);  // false, with allegro_error set, on failure
    BITMAP* (*createBitmap)(int width, int height);
    void (*showMessage)(const char* text);
    void (*endProgram)(int status);
};

// The real ones.
const StartupServices& allegroServices();

// The screen that tests and the game without options ask for.
constexpr ScreenRequest kOneToOneWindow{kMinScale, false};

// Returns only when every service the game needs is running, on the screen
// the player asked for. Sets logicRate, seeds the shared generator, and
// creates backBuffer and textLayer.
void startUp(const StartupServices& services = allegroServices(), const ScreenRequest& screen = kOneToOneWindow);

}  // namespace quipsnap
