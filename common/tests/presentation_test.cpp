// F11 through the presentation, its outside calls stood in for: one table of
// desktops, each with the calls the way into fullscreen and back makes, and
// what the game says on stderr; and a screen that cannot be opened in play.

#include "presentation.h"

#include <allegro.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "frame.h"

namespace {

constexpr int kScanCodeReleased = 0x80;
// Two monitors of different sizes side by side, the larger one primary.
constexpr ScreenRect kLeft{0, 0, 1920, 1200};
constexpr ScreenRect kRight{1920, 0, 1280, 1024};
// Bounds both monitors: 1920 + 1280 = 3200 wide and as high as the taller one, so the 176 rows
// under kRight show on no monitor.
constexpr ScreenRect kRoot{0, 0, 3200, 1200};
constexpr ScreenRect kWindowOnTheLeft{400, 300, 640, 480};
// Its centre is at x 2200 + 320 = 2520, so kRight is the monitor to cover.
constexpr ScreenRect kWindowOnTheRight{2200, 200, 640, 480};
constexpr const char* kUnconfirmed =
    "game: the window manager did not make the window fullscreen; using Allegro's fullscreen instead\n";

// What the stand-ins answer.
struct Desktop {
    MonitorSet monitors;
    std::optional<ScreenRect> window;  // the window's inside, while it is shown
    bool windowManagerFullscreen;      // listed in _NET_SUPPORTED
    // Matters only where windowManagerFullscreen is true; false then leads to Allegro's fullscreen
    // and the message kUnconfirmed.
    bool windowManagerConfirms;        // and then given
};

Desktop desktop;
std::vector<std::string> calls;
// How many of the next graphics modes the stand-in refuses, with kRefusal.
int modesToRefuse = 0;
constexpr const char* kRefusal = "no such mode";

std::string areaText(const ScreenRect& area) {
    return std::to_string(area.x) + "," + std::to_string(area.y) + " " + std::to_string(area.width) + "x" +
           std::to_string(area.height);
}

const ScreenServices kStandIns = {
    [](int) {},
    [](int card, int widthPx, int heightPx, int, int) {
        const char* kind = card == GFX_AUTODETECT_FULLSCREEN ? "Allegro's fullscreen " : "window ";
        calls.push_back(kind + std::to_string(widthPx) + "x" + std::to_string(heightPx));
        // A screen in memory, as large as the one asked for; none when refused.
        if (screen != nullptr) destroy_bitmap(screen);
        screen = nullptr;
        if (modesToRefuse > 0) {
            --modesToRefuse;
            std::snprintf(allegro_error, ALLEGRO_ERROR_SIZE, "%s", kRefusal);
            return -1;
        }
        screen = create_bitmap(widthPx, heightPx);
        return 0;
    },
    [](const char*) {},
    []() -> std::optional<std::string> { return std::nullopt; },
    [] {
        DesktopView view;
        view.monitors = desktop.monitors;
        view.window = desktop.window;
        view.windowManagerFullscreen = desktop.windowManagerFullscreen;
        return view;
    },
    [](bool fullscreen, const ScreenRect& monitor) {
        calls.push_back(fullscreen ? "ask fullscreen on " + areaText(monitor) : "ask fullscreen off");
    },
    [] {
        calls.emplace_back("await fullscreen");
        // Answers at once, so the case that is never confirmed spends no time waiting here.
        return desktop.windowManagerConfirms;
    },
    [](const ScreenRect& inside) { calls.push_back("place window at " + areaText(inside)); },
    [](const ScreenRect& monitor) { calls.push_back("cover " + areaText(monitor)); },
    [](const char* text) { calls.push_back(std::string("box ") + text); },
};

std::vector<std::string> pressF11On(BITMAP* frame) {
    calls.clear();
    keyboard_lowlevel_callback(KEY_F11);
    keyboard_lowlevel_callback(KEY_F11 | kScanCodeReleased);
    showFrame(frame);
    return calls;
}

struct SwitchCase {
    const char* name;
    Desktop desktop;
    std::vector<std::string> intoFullscreen;  // the calls of the first F11
    std::vector<std::string> backToWindow;    // and of the second
    // Compared as a whole over both presses, so an empty text demands silence.
    std::string said;                         // on stderr
};

void PrintTo(const SwitchCase& c, std::ostream* out) { *out << c.name; }

class F11ThereAndBack : public ::testing::TestWithParam<SwitchCase> {
protected:
    void SetUp() override {
        desktop = GetParam().desktop;
        // The window starts at scale 1, which is why the way back opens 640x480. A failure here
        // ends the case before a key is pressed.
        ASSERT_EQ(openGameScreen("Game", ScreenRequest{1, false}, OneToOneCopy::Blit, kStandIns), 0);
        frame = create_bitmap(kFrameWidthPx, kFrameHeightPx);
        calls.clear();
    }
    void TearDown() override { destroy_bitmap(frame); }

    std::vector<std::string> pressF11() { return pressF11On(frame); }

    BITMAP* frame = nullptr;
};

TEST_P(F11ThereAndBack, OpensTheScreensOfTheDesktopAndPutsTheWindowBack) {
    const SwitchCase& c = GetParam();
    ::testing::internal::CaptureStderr();
    // EXPECT rather than ASSERT, so that a mismatch still reaches the end of the capture below;
    // gtest allows only one open capture of stderr at a time.
    EXPECT_EQ(pressF11(), c.intoFullscreen);
    EXPECT_EQ(pressF11(), c.backToWindow);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), c.said);
}

// Allegro's fullscreen at the root's size switches no video mode, on any
// monitor; it is then cropped to the monitor.
INSTANTIATE_TEST_SUITE_P(
    Desktops, F11ThereAndBack,
    ::testing::Values(SwitchCase{"BareServerOneMonitor",
                                 {{{kLeft}, 0, kLeft}, kWindowOnTheLeft, false, false},
                                 {"Allegro's fullscreen 1920x1200", "cover 0,0 1920x1200"},
                                 {"window 640x480", "place window at 400,300 640x480"},
                                 ""},
                      SwitchCase{"BareServerTheSmallerMonitor",
                                 {{{kLeft, kRight}, 0, kRoot}, kWindowOnTheRight, false, false},
                                 {"Allegro's fullscreen 3200x1200", "cover 1920,0 1280x1024"},
                                 {"window 640x480", "place window at 2200,200 640x480"},
                                 ""},
                      SwitchCase{"BareServerTheLargerMonitor",
                                 {{{kLeft, kRight}, 0, kRoot}, kWindowOnTheLeft, false, false},
                                 {"Allegro's fullscreen 3200x1200", "cover 0,0 1920x1200"},
                                 {"window 640x480", "place window at 400,300 640x480"},
                                 ""},
                      SwitchCase{"WindowManagerConfirms",
                                 {{{kLeft, kRight}, 0, kRoot}, kWindowOnTheRight, true, true},
                                 {"window 1280x1024", "ask fullscreen on 1920,0 1280x1024", "await fullscreen"},
                                 {"ask fullscreen off", "window 640x480", "place window at 2200,200 640x480"},
                                 ""},
                      SwitchCase{"WindowManagerNeverConfirms",
                                 {{{kLeft, kRight}, 0, kRoot}, kWindowOnTheRight, true, false},
                                 {"window 1280x1024", "ask fullscreen on 1920,0 1280x1024", "await fullscreen",
                                  "Allegro's fullscreen 3200x1200", "cover 1920,0 1280x1024"},
                                 {"window 640x480", "place window at 2200,200 640x480"},
                                 kUnconfirmed}),
    [](const ::testing::TestParamInfo<SwitchCase>& info) { return std::string(info.param.name); });

// On a bare server, whose fullscreen is Allegro's own.
class ARefusedScreen : public ::testing::Test {
protected:
    void SetUp() override {
        GTEST_FLAG_SET(death_test_style, "fast");
        desktop = {{{kLeft}, 0, kLeft}, kWindowOnTheLeft, false, false};
        ASSERT_EQ(openGameScreen("Game", ScreenRequest{1, false}, OneToOneCopy::Blit, kStandIns), 0);
        frame = create_bitmap(kFrameWidthPx, kFrameHeightPx);
    }
    // A death test's refusals were the child's to take.
    void TearDown() override {
        modesToRefuse = 0;
        destroy_bitmap(frame);
    }

    BITMAP* frame = nullptr;
};

TEST_F(ARefusedScreen, FullscreenLeavesTheGameInItsWindow) {
    modesToRefuse = 1;
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(pressF11On(frame), (std::vector<std::string>{"Allegro's fullscreen 1920x1200", "window 640x480"}));
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              std::string("game: cannot switch to fullscreen: ") + kRefusal + "; staying in the window\n");
    EXPECT_NE(screen, nullptr);
}

TEST_F(ARefusedScreen, FullscreenAndThenTheWindowEndTheGame) {
    modesToRefuse = 2;
    EXPECT_EXIT(pressF11On(frame), ::testing::ExitedWithCode(1),
                "^game: cannot switch to fullscreen: no such mode; nor reopen the window: no such mode\n$");
}

TEST_F(ARefusedScreen, WindowAfterFullscreenEndsTheGame) {
    pressF11On(frame);
    modesToRefuse = 1;
    EXPECT_EXIT(pressF11On(frame), ::testing::ExitedWithCode(1),
                "^game: cannot switch back to the window: no such mode\n$");
}

}  // namespace
