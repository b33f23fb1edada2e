/*
 * Brings up Allegro, the screen, the input devices, sound, the tick source and the two bitmaps,
 * one after another through a table of calls. Each call runs inside runStartupStep, and a bad
 * result goes to reportFailure with a constant that holds the message and what follows from it.
 * Only the first sound failure lets start-up continue, with a second attempt on the silent driver.
 * The steps report success in different ways, so each test has to fit its own call.
 */
#include "card_game_startup.h"

#include <allegro.h>

#include <string>

#include "card_board_drawing.h"
#include "card_game.h"
#include "failure_reason.h"
#include "frame.h"
#include "game_descriptor.h"
#include "presentation.h"

namespace quipsnap {
namespace {

constexpr int kReservedDigitalVoices = 32;
constexpr int kAllegroDefaultVoices = -1;

constexpr const char* kReportPrefix = "REPORT:  ";

// CloseFirst drops to text mode before the boxes appear; KeepOpen only leaves fullscreen, so that
// a game that goes on still has its screen.
enum class GraphicsMode { KeepOpen, CloseFirst };
enum class Outcome { EndProgram, GoOn };

// What the player is told of a failed step, and what follows, as the design's
// table of start-up failures has them.
struct StepFailure {
    const char* text;
    // Handed to startupFailureReason together with the sound library's line, to find the reason
    // for the second box.
    StartupStepKind kind;
    GraphicsMode mode;
    Outcome outcome;
};

constexpr StepFailure kInitFailed{"ERROR:  Failed to initialize allegro library.  Terminating program.\n",
                                  StartupStepKind::OpensDisplay, GraphicsMode::KeepOpen, Outcome::EndProgram};
constexpr StepFailure kVideoFailed{"ERROR:  Failure to init video mode!  Terminating program.\n",
                                   StartupStepKind::OpensDisplay, GraphicsMode::CloseFirst, Outcome::EndProgram};
constexpr StepFailure kTimerFailed{"ERROR:  Failed to install timer.  Terminating program.\n", StartupStepKind::Other,
                                   GraphicsMode::CloseFirst, Outcome::EndProgram};
constexpr StepFailure kKeyboardFailed{"ERROR:  Failed to install keyboard.  Terminating program.\n",
                                      StartupStepKind::Other, GraphicsMode::CloseFirst, Outcome::EndProgram};
constexpr StepFailure kMouseFailed{"ERROR:  Failed to install mouse.  Terminating program.\n", StartupStepKind::Other,
                                   GraphicsMode::CloseFirst, Outcome::EndProgram};
// The only failure marked GoOn: startUp follows it with a try at the silent driver, and
// kSoundFailed ends the program if that fails too.
constexpr StepFailure kSoundFallback{"ERROR:  Failure to install sound.  Attempting to run without sound.\n",
                                     StartupStepKind::OpensSoundDevice, GraphicsMode::KeepOpen, Outcome::GoOn};
constexpr StepFailure kSoundFailed{"ERROR:  Failed to install sound.  Terminating program.\n",
                                   StartupStepKind::OpensSoundDevice, GraphicsMode::KeepOpen, Outcome::EndProgram};
constexpr StepFailure kTickTimerFailed{"ERROR:  Failed to start the logic timer.  Terminating program.\n",
                                       StartupStepKind::Other, GraphicsMode::CloseFirst, Outcome::EndProgram};
constexpr StepFailure kBackBufferFailed{"ERROR:  Failed to create the back buffer.  Terminating program.\n",
                                        StartupStepKind::Other, GraphicsMode::CloseFirst, Outcome::EndProgram};
constexpr StepFailure kTextLayerFailed{"ERROR:  Failed to create the text layer.  Terminating program.\n",
                                       StartupStepKind::Other, GraphicsMode::CloseFirst, Outcome::EndProgram};

// The two boxes of a failed step; returns only when the game survives it.
void reportFailure(const StartupServices& services, const StepFailure& failure) {
    // Before the screen changes for the boxes, which empties allegro_error.
    const std::string reason = startupFailureReason(failure.kind, services.soundLibrarySaid());
    if (failure.mode == GraphicsMode::CloseFirst)
        services.screen.setGraphicsMode(GFX_TEXT, 0, 0, 0, 0);
    else
        leaveFullscreenForMessage();
    services.showMessage(failure.text);
    // The joined string is a temporary that lives until the call returns, so showMessage can read
    // its text throughout.
    services.showMessage((kReportPrefix + reason + "\n").c_str());
    // With std::exit behind endProgram, the line below is reached only for an outcome of GoOn.
    if (failure.outcome == Outcome::EndProgram) services.endProgram(kStartupFailureExitStatus);
    returnAfterMessage();
}

}  // namespace

// The order matters: Allegro comes before everything else, the screen before the bitmaps, and the
// voices are reserved before sound is installed.
void startUp(const StartupServices& services, const ScreenRequest& screen) {
    if (runStartupStep(services.initAllegro) != 0) reportFailure(services, kInitFailed);
    if (runStartupStep([&] { return openGameScreen(kGameTitle, screen, OneToOneCopy::Sprite, services.screen); }) != 0)
        reportFailure(services, kVideoFailed);
    if (runStartupStep(services.installTimer) != 0) reportFailure(services, kTimerFailed);
    if (runStartupStep(services.installKeyboard) != 0) reportFailure(services, kKeyboardFailed);
    // Unlike the steps above, install_mouse returns the number of buttons on success, so 3 is a
    // good result and only a negative one is a failure.
    if (runStartupStep(services.installMouse) < 0) reportFailure(services, kMouseFailed);
    // makecol packs a colour for the current pixel format, so a change of colour depth after this
    // line could leave the text background different from the mask that draw_sprite skips.
    services.setTextBackground(maskColour());

    services.reserveVoices(kReservedDigitalVoices, kAllegroDefaultVoices);
    if (runStartupStep([&] { return services.installSound(DIGI_AUTODETECT, MIDI_NONE, nullptr); }) != 0) {
        reportFailure(services, kSoundFallback);
        // Allegro cannot start even its silent driver while the voices
        // reserved above are still reserved.
        services.reserveVoices(kAllegroDefaultVoices, kAllegroDefaultVoices);
        // DIGI_NONE asks for no digital output, so the rest of the game can run as usual without a
        // sound device.
        if (runStartupStep([&] { return services.installSound(DIGI_NONE, MIDI_NONE, nullptr); }) != 0)
            reportFailure(services, kSoundFailed);
    }

    // The low 32 bits of the time, so that deals differ from run to run.
    services.seedGenerator(static_cast<std::uint32_t>(services.currentTime()));
    logicRate = kLogicTicksPerSecond;
    // This step returns true on success, hence the negation where the steps above compare with
    // zero.
    if (!runStartupStep([&] { return services.startTickSource(logicRate); })) reportFailure(services, kTickTimerFailed);
    // Stored in the global at once, which composeFrame draws to and shutDown frees; here null is
    // the sign of failure.
    backBuffer = runStartupStep([&] { return services.createBitmap(kFrameWidthPx, kFrameHeightPx); });
    if (backBuffer == nullptr) reportFailure(services, kBackBufferFailed);
    textLayer = runStartupStep([&] { return services.createBitmap(kFrameWidthPx, kFrameHeightPx); });
    if (textLayer == nullptr) reportFailure(services, kTextLayerFailed);
}

}  // namespace quipsnap
