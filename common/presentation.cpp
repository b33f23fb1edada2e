#include "presentation.h"

#include <allegro.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <optional>
#include <string>

#include "frame.h"
#include "monitor_choice.h"
#include "scale_choice.h"
#include "startup.h"
#include "stderr_voice.h"

namespace {

constexpr int kScanCodeReleased = 0x80;

// The screens a game shows: its window, its window made fullscreen by the
// window manager, or Allegro's own fullscreen window.
enum class ScreenKind { Window, ManagedFullscreen, AllegroFullscreen };

// The screen as it is now.
const char* gameTitle = "";
OneToOneCopy oneToOneCopy = OneToOneCopy::Blit;
ScreenServices services{};
int windowScale = kMinScale;
ScreenKind screenKind = ScreenKind::Window;
ScreenLayout layout;
BITMAP* frameOnShow = nullptr;
bool pointerShown = false;
// Where the window was when the game went fullscreen, to go back there.
std::optional<ScreenRect> windowBeforeFullscreen;
// Whether a message box took the game out of fullscreen.
bool leftFullscreenForMessage = false;

// Counted on Allegro's keyboard thread, answered on the game's. Held down,
// the key repeats; only the first press counts.
std::atomic<int> switchPresses{0};
std::atomic<bool> switchKeyDown{false};

void onKeyEvent(int scanCode) {
    const int pressedKey = scanCode & ~kScanCodeReleased;
    const bool released = (scanCode & kScanCodeReleased) != 0;
    if (pressedKey == KEY_ESC && !released) pressEscape();
    if (pressedKey != KEY_F11) return;
    if (!released && !switchKeyDown) ++switchPresses;
    switchKeyDown = !released;
}

std::optional<std::string> environmentValue(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr) return std::nullopt;
    return std::string(value);
}

// The monitors, or at least the root as Allegro knows it; the root stays
// empty when not even that is known.
MonitorSet monitorsOf(const DesktopView& view) {
    MonitorSet monitors = view.monitors;
    int widthPx = 0;
    int heightPx = 0;
    if (monitors.root.width == 0 && get_desktop_resolution(&widthPx, &heightPx) == 0)
        monitors.root = ScreenRect{0, 0, widthPx, heightPx};
    return monitors;
}

ScaleSources scaleSources(const ScreenRequest& request) {
    ScaleSources sources;
    sources.requested = request.scale;
    if (!request.scale) {
        sources.gdkScale = environmentValue("GDK_SCALE");
        sources.xftDpi = services.desktopXftDpi();
    }
    const DesktopView view = services.viewDesktop();
    const MonitorSet monitors = monitorsOf(view);
    if (monitors.root.width > 0) {
        const ScreenRect room = windowRoom(monitors, view.workArea);
        sources.desktopWidthPx = room.width;
        sources.desktopHeightPx = room.height;
    }
    return sources;
}

int openWindow() {
    const ScreenKind was = screenKind;
    if (was == ScreenKind::ManagedFullscreen) services.askWindowManagerFullscreen(false, ScreenRect{});
    layout = windowLayout(windowScale);
    screenKind = ScreenKind::Window;
    const int failure = services.setGraphicsMode(GFX_AUTODETECT_WINDOWED, kFrameWidthPx * windowScale,
                                                 kFrameHeightPx * windowScale, 0, 0);
    if (failure == 0 && was != ScreenKind::Window && windowBeforeFullscreen)
        services.placeGameWindow(*windowBeforeFullscreen);
    return failure;
}

// Why the last setGraphicsMode failed.
std::string screenFailureReason() { return allegro_error[0] != '\0' ? allegro_error : "set_gfx_mode failed"; }

// Allegro's fullscreen at the root's size, which the screen has already, so
// that Allegro switches no video mode; laid over the monitor alone.
bool openAllegroFullscreen(const ScreenRect& root, const ScreenRect& monitor) {
    const int widthPx = std::max(root.width, monitor.width);
    const int heightPx = std::max(root.height, monitor.height);
    if (services.setGraphicsMode(GFX_AUTODETECT_FULLSCREEN, widthPx, heightPx, 0, 0) != 0) return false;
    services.coverMonitor(monitor);
    return true;
}

// Fullscreen on one monitor at its own resolution: the window manager's where
// it has one, else Allegro's. Returns why not when it could not be had; the
// window must then be opened again, since a failed set_gfx_mode leaves none.
std::optional<std::string> openFullscreen() {
    const DesktopView view = services.viewDesktop();
    const MonitorSet monitors = monitorsOf(view);
    if (monitors.root.width == 0) return "the desktop's resolution is unknown";
    const std::optional<ScreenRect> window = screenKind == ScreenKind::Window ? view.window : std::nullopt;
    const FullscreenPlacement placement = placeFullscreen(monitors, window);
    // The window manager's: the window, of the monitor's size, which it must
    // confirm it made fullscreen.
    bool managed = false;
    if (view.windowManagerFullscreen) {
        if (services.setGraphicsMode(GFX_AUTODETECT_WINDOWED, placement.screen.width, placement.screen.height, 0, 0) !=
            0)
            return screenFailureReason();
        services.askWindowManagerFullscreen(true, placement.screen);
        managed = services.awaitManagedFullscreen();
        if (!managed)
            sayOnStderr("the window manager did not make the window fullscreen; using Allegro's fullscreen instead");
    }
    if (!managed && !openAllegroFullscreen(monitors.root, placement.screen)) return screenFailureReason();
    screenKind = managed ? ScreenKind::ManagedFullscreen : ScreenKind::AllegroFullscreen;
    windowBeforeFullscreen = window;
    layout = placement.layout;
    return std::nullopt;
}

// The window again after a fullscreen that could not be had; 0, or what
// setGraphicsMode returned.
int stayInTheWindow(const std::string& whyNotFullscreen) {
    const int failure = openWindow();
    if (failure == 0) sayOnStderr("cannot switch to fullscreen: " + whyNotFullscreen + "; staying in the window");
    return failure;
}

// What a new screen needs that set_gfx_mode does not carry over.
void restoreScreenState() {
    clear_to_color(screen, makecol(0, 0, 0));
    if (mouse_driver != nullptr) set_mouse_range(0, 0, SCREEN_W - 1, SCREEN_H - 1);
    if (pointerShown) show_mouse(screen);
}

// A failed set_gfx_mode leaves no screen at all: the window comes back, or
// the game ends, since it has nothing left to show.
void switchScreen() {
    if (pointerShown) show_mouse(nullptr);
    if (screenKind == ScreenKind::Window) {
        if (const std::optional<std::string> whyNot = openFullscreen(); whyNot && stayInTheWindow(*whyNot) != 0)
            failWithMessage(gameTitle, "cannot switch to fullscreen: " + *whyNot +
                                           "; nor reopen the window: " + screenFailureReason());
    } else if (openWindow() != 0) {
        failWithMessage(gameTitle, "cannot switch back to the window: " + screenFailureReason());
    }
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
    services.setColourDepth(kColourDepthBits);
    keyboard_lowlevel_callback = onKeyEvent;

    const ScaleSources sources = scaleSources(request);
    const ScaleChoice choice = chooseWindowScale(sources);
    if (!choice.frameFits && sources.desktopWidthPx && sources.desktopHeightPx)
        sayOnStderr("the desktop's " + std::to_string(*sources.desktopWidthPx) + "x" +
                    std::to_string(*sources.desktopHeightPx) + " is smaller than the " + std::to_string(kFrameWidthPx) +
                    "x" + std::to_string(kFrameHeightPx) + " frame; the window runs off its edges");
    else if (choice.lowered())
        sayOnStderr("scale " + std::to_string(choice.wantedScale) + " does not fit the desktop; using scale " +
                    std::to_string(choice.scale));
    windowScale = choice.scale;
    if (!request.fullscreen) {
        if (const int failure = openWindow(); failure != 0) return failure;
    } else if (const std::optional<std::string> whyNot = openFullscreen()) {
        if (const int failure = stayInTheWindow(*whyNot); failure != 0) return failure;
    }
    services.watchWindow(gameTitle);
    return 0;
}

void showFrame(BITMAP* frame) {
    frameOnShow = frame;
    answerSwitchKey();
    copyFrame(frame, screen, layout, oneToOneCopy);
}

void keepScreenAnswering() {
    if (answerSwitchKey() && frameOnShow != nullptr) copyFrame(frameOnShow, screen, layout, oneToOneCopy);
}

void leaveFullscreenForMessage() {
    if (screenKind == ScreenKind::Window || leftFullscreenForMessage) return;
    switchScreen();
    leftFullscreenForMessage = true;
    // The box shows over the game's last frame.
    if (frameOnShow != nullptr) copyFrame(frameOnShow, screen, layout, oneToOneCopy);
}

void showMessageAboveGame(const char* text) {
    leaveFullscreenForMessage();
    services.showMessageBox(text);
}

void returnAfterMessage() {
    if (!leftFullscreenForMessage) return;
    leftFullscreenForMessage = false;
    switchScreen();
    if (frameOnShow != nullptr) copyFrame(frameOnShow, screen, layout, oneToOneCopy);
}

void showPointer() {
    pointerShown = true;
    show_mouse(screen);
}

FramePoint pointerInFrame() { return framePointAt(layout, mouse_x, mouse_y); }
