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

constexpr const char* kInitFailedText = "ERROR:  Failed to initialize allegro library.  Terminating program.\n";
constexpr const char* kVideoFailedText = "ERROR:  Failure to init video mode!  Terminating program.\n";
constexpr const char* kTimerFailedText = "ERROR:  Failed to install timer.  Terminating program.\n";
constexpr const char* kKeyboardFailedText = "ERROR:  Failed to install keyboard.  Terminating program.\n";
constexpr const char* kMouseFailedText = "ERROR:  Failed to install mouse.  Terminating program.\n";
constexpr const char* kSoundFallbackText = "ERROR:  Failure to install sound.  Attempting to run without sound.\n";
constexpr const char* kSoundFailedText = "ERROR:  Failed to install sound.  Terminating program.\n";
constexpr const char* kTickTimerFailedText = "ERROR:  Failed to start the logic timer.  Terminating program.\n";
constexpr const char* kBackBufferFailedText = "ERROR:  Failed to create the back buffer.  Terminating program.\n";
constexpr const char* kTextLayerFailedText = "ERROR:  Failed to create the text layer.  Terminating program.\n";
constexpr const char* kReportPrefix = "REPORT:  ";

enum class GraphicsMode { KeepOpen, CloseFirst };
enum class Outcome { EndProgram, GoOn };

// The two boxes of a failed step; returns only when the game survives it.
void reportFailure(const StartupServices& services, GraphicsMode mode, const char* text, Outcome outcome) {
    if (mode == GraphicsMode::CloseFirst)
        services.screen.setGraphicsMode(GFX_TEXT, 0, 0, 0, 0);
    else
        leaveFullscreenForMessage();
    services.showMessage(text);
    services.showMessage((kReportPrefix + startupFailureReason() + "\n").c_str());
    if (outcome == Outcome::EndProgram) services.endProgram(kStartupFailureExitStatus);
    returnAfterMessage();
}

}  // namespace

void startUp(const StartupServices& services, const ScreenRequest& screen) {
    if (services.initAllegro() != 0)
        reportFailure(services, GraphicsMode::KeepOpen, kInitFailedText, Outcome::EndProgram);
    if (openGameScreen(kGameTitle, screen, OneToOneCopy::Sprite, services.screen) != 0)
        reportFailure(services, GraphicsMode::CloseFirst, kVideoFailedText, Outcome::EndProgram);
    if (services.installTimer() != 0)
        reportFailure(services, GraphicsMode::CloseFirst, kTimerFailedText, Outcome::EndProgram);
    if (services.installKeyboard() != 0)
        reportFailure(services, GraphicsMode::CloseFirst, kKeyboardFailedText, Outcome::EndProgram);
    if (services.installMouse() < 0)
        reportFailure(services, GraphicsMode::CloseFirst, kMouseFailedText, Outcome::EndProgram);
    services.setTextBackground(maskColour());

    services.reserveVoices(kReservedDigitalVoices, kAllegroDefaultVoices);
    if (services.installSound(DIGI_AUTODETECT, MIDI_NONE, nullptr) != 0) {
        reportFailure(services, GraphicsMode::KeepOpen, kSoundFallbackText, Outcome::GoOn);
        // Allegro cannot start even its silent driver while the voices
        // reserved above are still reserved.
        services.reserveVoices(kAllegroDefaultVoices, kAllegroDefaultVoices);
        if (services.installSound(DIGI_NONE, MIDI_NONE, nullptr) != 0)
            reportFailure(services, GraphicsMode::KeepOpen, kSoundFailedText, Outcome::EndProgram);
    }

    // The low 32 bits of the time, so that deals differ from run to run.
    services.seedGenerator(static_cast<std::uint32_t>(services.currentTime()));
    logicRate = kLogicTicksPerSecond;
    if (!services.startTickSource(logicRate))
        reportFailure(services, GraphicsMode::CloseFirst, kTickTimerFailedText, Outcome::EndProgram);
    backBuffer = services.createBitmap(kFrameWidthPx, kFrameHeightPx);
    if (backBuffer == nullptr)
        reportFailure(services, GraphicsMode::CloseFirst, kBackBufferFailedText, Outcome::EndProgram);
    textLayer = services.createBitmap(kFrameWidthPx, kFrameHeightPx);
    if (textLayer == nullptr)
        reportFailure(services, GraphicsMode::CloseFirst, kTextLayerFailedText, Outcome::EndProgram);
}

}  // namespace quipsnap
