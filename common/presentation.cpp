#include "presentation.h"

#include <allegro.h>

#include <atomic>
#include <cstdlib>
#include <optional>
#include <string>

#include "frame.h"
#include "scale_choice.h"
#include "startup.h"
#include "stderr_voice.h"

namespace {

constexpr int kScanCodeReleased = 0x80;

// The screen as it is now.
const char* gameTitle = "";
OneToOneCopy oneToOneCopy = OneToOneCopy::Blit;
ScreenServices services{};
int windowScale = kMinScale;
bool fullscreen = false;
ScreenLayout layout;
BITMAP* frameOnShow = nullptr;
bool pointerShown = false;

// Counted on Allegro's keyboard thread, answered on the game's. Held down,
// the key repeats; only the first press counts.
std::atomic<int> switchPresses{0};
std::atomic<bool> switchKeyDown{false};

void onKeyEvent(int scanCode) {
    if ((scanCode & ~kScanCodeReleased) != KEY_F11) return;
    const bool released = (scanCode & kScanCodeReleased) != 0;
    if (!released && !switchKeyDown) ++switchPresses;
    switchKeyDown = !released;
}

std::optional<std::string> environmentValue(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr) return std::nullopt;
    return std::string(value);
}

ScaleSources scaleSources(const ScreenRequest& request) {
    ScaleSources sources;
    sources.requested = request.scale;
    if (!request.scale) {
        sources.gdkScale = environmentValue("GDK_SCALE");
        sources.xftDpi = services.desktopXftDpi();
    }
    int widthPx = 0;
    int heightPx = 0;
    if (get_desktop_resolution(&widthPx, &heightPx) == 0) {
        sources.desktopWidthPx = widthPx;
        sources.desktopHeightPx = heightPx;
    }
    return sources;
}

int openWindow() {
    layout = windowLayout(windowScale);
    fullscreen = false;
    return services.setGraphicsMode(GFX_AUTODETECT_WINDOWED, kFrameWidthPx * windowScale, kFrameHeightPx * windowScale,
                                    0, 0);
}

// Fullscreen at the desktop's own resolution, so that no video mode changes.
bool openFullscreen() {
    int widthPx = 0;
    int heightPx = 0;
    if (get_desktop_resolution(&widthPx, &heightPx) != 0) {
        sayOnStderr("cannot go fullscreen: the desktop's resolution is unknown; staying in the window");
        return false;
    }
    if (services.setGraphicsMode(GFX_AUTODETECT_FULLSCREEN, widthPx, heightPx, 0, 0) != 0) {
        sayOnStderr(std::string("cannot go fullscreen: ") + allegro_error + "; staying in the window");
        return false;
    }
    layout = fullscreenLayout(widthPx, heightPx);
    fullscreen = true;
    return true;
}

// What a new screen needs that set_gfx_mode does not carry over.
void restoreScreenState() {
    clear_to_color(screen, makecol(0, 0, 0));
    if (mouse_driver != nullptr) set_mouse_range(0, 0, SCREEN_W - 1, SCREEN_H - 1);
    if (pointerShown) show_mouse(screen);
}

void switchScreen() {
    if (pointerShown) show_mouse(nullptr);
    // A failed set_gfx_mode leaves no screen at all: the window comes back.
    if (fullscreen || !openFullscreen()) requireStartupStep(openWindow() == 0, gameTitle, "set_gfx_mode");
    services.watchWindow(gameTitle);
    restoreScreenState();
}

// Returns whether the screen changed.
bool answerSwitchKey() {
    const int presses = switchPresses.exchange(0);
    // An even number of presses ends on the screen it started from.
    if (presses % 2 == 0) return false;
    switchScreen();
    return true;
}

}  // namespace

int openGameScreen(const char* title, const ScreenRequest& request, OneToOneCopy copy, const ScreenServices& outside) {
    gameTitle = title;
    oneToOneCopy = copy;
    services = outside;
    keyboard_lowlevel_callback = onKeyEvent;

    const ScaleChoice choice = chooseWindowScale(scaleSources(request));
    if (choice.lowered())
        sayOnStderr("scale " + std::to_string(choice.wantedScale) + " does not fit the desktop; using scale " +
                    std::to_string(choice.scale));
    windowScale = choice.scale;
    if (request.fullscreen && openFullscreen()) return 0;
    return openWindow();
}

void showFrame(BITMAP* frame) {
    frameOnShow = frame;
    answerSwitchKey();
    copyFrame(frame, screen, layout, oneToOneCopy);
}

void keepScreenAnswering() {
    if (answerSwitchKey() && frameOnShow != nullptr) copyFrame(frameOnShow, screen, layout, oneToOneCopy);
}

void showPointer() {
    pointerShown = true;
    show_mouse(screen);
}

FramePoint pointerInFrame() { return framePointAt(layout, mouse_x, mouse_y); }
