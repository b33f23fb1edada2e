// The four games on a desktop with a real window manager: the title bar's
// close button, the desktop's scale, F11 and the pointer on a scaled screen.

#include <allegro.h>

#include "window_manager.h"
#include "x_session.h"

#include <X11/Xutil.h>
#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "card_board.h"
#include "card_board_drawing.h"
#include "card_game.h"
#include "frame.h"
#include "lcg_random.h"

namespace {

constexpr double kStartSeconds = 20.0;
constexpr double kExitSeconds = 10.0;
constexpr double kSwitchSeconds = 10.0;
constexpr double kMouseSettleSeconds = 1.0;  // Allegro's first pointer moves are relative
constexpr double kClickHoldSeconds = 0.3;
constexpr double kSettleSeconds = 0.5;
constexpr int kXvfbWidthPx = 1280;
constexpr int kXvfbHeightPx = 1024;
constexpr int kFullscreenTopPx = (kXvfbHeightPx - 2 * kFrameHeightPx) / 2;

struct GameCase {
    const char* program;
    const char* title;
    bool standsStill;  // shows the same frame while no key is pressed
};

const GameCase kGames[] = {
    {RIDGEWALK_PROGRAM, "Ridgewalk", true},
    {RAYMAZE_PROGRAM, "Raymaze", true},
    {QUIPSNAP_PROGRAM, "Quipsnap", false},  // its background pulses
    {HOPSCORCH_PROGRAM, "Hopscorch", true},
};

// The program started with arguments: the harness starts a prefix and the
// program, so a shell puts the arguments after it.
e2e::GameProcess::Options withArguments(const std::string& arguments) {
    return {.extraEnvironment = {},
            .commandPrefix = {"sh", "-c", "exec \"$0\" " + arguments},
            .sound = e2e::Sound::SilentDevice};
}

e2e::Image screenshotOf(Display* display, Window window, int widthPx, int heightPx) {
    XImage* shot = XGetImage(display, window, 0, 0, widthPx, heightPx, AllPlanes, ZPixmap);
    e2e::Image image{widthPx, heightPx, {}};
    if (shot == nullptr) return image;
    for (int y = 0; y < heightPx; ++y)
        for (int x = 0; x < widthPx; ++x)
            image.pixels.push_back(static_cast<std::uint32_t>(XGetPixel(shot, x, y)) & 0xffffffu);
    XDestroyImage(shot);
    return image;
}

// The picture at scale 2, each pixel a 2x2 block, below topPx rows of black
// on a canvas of the given height.
e2e::Image enlargedTwice(const e2e::Image& frame, int topPx = 0, int heightPx = 2 * kFrameHeightPx) {
    e2e::Image image{frame.width * 2, heightPx,
                     std::vector<std::uint32_t>(static_cast<size_t>(frame.width) * 2 * heightPx, 0)};
    for (int y = 0; y < frame.height * 2; ++y)
        for (int x = 0; x < frame.width * 2; ++x) image.pixels[(topPx + y) * image.width + x] = frame.at(x / 2, y / 2);
    return image;
}

void mergeResources(const std::string& display, const std::string& resources) {
    const std::string command = "printf '" + resources + "\\n' | DISPLAY=" + display + " xrdb -merge";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
}

// Whether some window covers the whole screen.
bool someWindowFillsTheScreen(Display* display) {
    Window root = 0, parent = 0, *children = nullptr;
    unsigned count = 0;
    XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count);
    bool found = false;
    for (unsigned i = 0; i < count && !found; ++i) {
        XWindowAttributes attributes{};
        XGetWindowAttributes(display, children[i], &attributes);
        found = attributes.map_state == IsViewable && attributes.width == kXvfbWidthPx &&
                attributes.height == kXvfbHeightPx;
    }
    if (children != nullptr) XFree(children);
    return found;
}

bool eventually(const std::function<bool()>& check, double timeoutSeconds = kSwitchSeconds) {
    for (int poll = 0; poll < timeoutSeconds * 20 && !check(); ++poll) e2e::sleepSeconds(0.05);
    return check();
}

class UnderAWindowManager : public ::testing::TestWithParam<GameCase> {
protected:
    void start(const std::string& arguments) {
        game = std::make_unique<e2e::GameProcess>(GetParam().program, &server, withArguments(arguments));
        window = game->waitForWindow(GetParam().title, kStartSeconds);
        e2e::focus(display, window);
    }
    void quit() {
        e2e::holdKey(display, XK_Escape);
        EXPECT_TRUE(e2e::exitsCleanly(*game, kExitSeconds));
    }
    // A real click on the decoration, where a player's would land.
    void clickCloseButton() {
        e2e::sleepSeconds(kMouseSettleSeconds);
        const e2e::ScreenArea button = e2e::closeButtonOf(display, window);
        ASSERT_GT(button.width, 0) << "no frame around the window";
        e2e::click(display, DefaultRootWindow(display), button.x + button.width / 2, button.y + button.height / 2);
    }
    // The frame it shows once it stands still: the same over a span longer
    // than a logic tick, so that a frame caught between two ticks of a fall
    // is not taken for a settled one.
    e2e::Image settledFrame() {
        e2e::Image previous = screenshotOf(display, window, kFrameWidthPx, kFrameHeightPx);
        if (!GetParam().standsStill) return previous;
        for (double waited = 0; waited < kStartSeconds; waited += kSettleSeconds) {
            e2e::sleepSeconds(kSettleSeconds);
            e2e::Image shot = screenshotOf(display, window, kFrameWidthPx, kFrameHeightPx);
            if (shot == previous) return shot;
            previous = std::move(shot);
        }
        ADD_FAILURE() << GetParam().title << " never stood still";
        return previous;
    }

    e2e::XServer server;
    e2e::WindowManager windowManager{server};
    Display* display = server.connection();
    std::unique_ptr<e2e::GameProcess> game;
    Window window = 0;
};

TEST_P(UnderAWindowManager, TheTitleBarsCloseButtonQuits) {
    start("");
    clickCloseButton();
    EXPECT_TRUE(e2e::exitsCleanly(*game, kExitSeconds));
}

TEST_P(UnderAWindowManager, AtTheDesktopsDoubleDpiTheWindowIsTwiceTodaysFrameAndFits) {
    start("");
    const e2e::Image today = settledFrame();
    quit();

    mergeResources(server.display(), "Xft.dpi: 192");
    start("");
    const e2e::ScreenArea area = e2e::areaOnScreen(display, window);
    EXPECT_EQ(area.width, 2 * kFrameWidthPx);
    EXPECT_EQ(area.height, 2 * kFrameHeightPx);
    const e2e::ScreenArea work = e2e::workArea(display);
    const e2e::ScreenArea button = e2e::closeButtonOf(display, window);
    EXPECT_GE(button.y, work.y);
    EXPECT_GE(area.x, work.x);
    EXPECT_LE(area.x + area.width, work.x + work.width);
    EXPECT_LE(area.y + area.height, work.y + work.height);
    if (GetParam().standsStill) {
        const e2e::Image expected = enlargedTwice(today);
        const e2e::Image shot = e2e::waitForScreen(
            display, window,
            [&](const e2e::Image&) { return screenshotOf(display, window, area.width, area.height) == expected; },
            kStartSeconds);
        EXPECT_TRUE(e2e::samePicture(screenshotOf(display, window, area.width, area.height), expected));
    }
    quit();
}

TEST_P(UnderAWindowManager, F11FillsTheScreenAndF11AgainReturnsToTheWindow) {
    start("");
    const e2e::Image today = settledFrame();
    e2e::holdKey(display, XK_F11);
    EXPECT_TRUE(eventually([&] { return someWindowFillsTheScreen(display); }));
    if (GetParam().standsStill) {
        const e2e::Image expected = enlargedTwice(today, kFullscreenTopPx, kXvfbHeightPx);
        EXPECT_TRUE(eventually([&] {
            return screenshotOf(display, DefaultRootWindow(display), kXvfbWidthPx, kXvfbHeightPx) == expected;
        }));
    }
    e2e::holdKey(display, XK_F11);
    EXPECT_TRUE(eventually([&] { return !someWindowFillsTheScreen(display); }));
    window = game->waitForWindow(GetParam().title, kStartSeconds);
    const e2e::ScreenArea area = e2e::areaOnScreen(display, window);
    EXPECT_EQ(area.width, kFrameWidthPx);
    EXPECT_EQ(area.height, kFrameHeightPx);
    // The new window's close button quits as the first one's did.
    clickCloseButton();
    EXPECT_TRUE(e2e::exitsCleanly(*game, kExitSeconds));
}

INSTANTIATE_TEST_SUITE_P(Games, UnderAWindowManager, ::testing::ValuesIn(kGames),
                         [](const ::testing::TestParamInfo<GameCase>& info) { return std::string(info.param.title); });

// quipsnap's pointer, mapped from the screen to the frame: a click on a
// card's middle turns that card, one on the black border turns none.
struct ClickCase {
    const char* name;
    const char* arguments;
    int topPx;  // where the frame starts on the screen
};

class QuipsnapClick : public ::testing::TestWithParam<ClickCase> {
protected:
    static constexpr int kSlot = 7;

    void SetUp() override {
        lcg::srand(1);
        quipsnap::newGame();  // where the slots lie; every deal has the same places
        const quipsnap::Card& slot = *quipsnap::board->slots[kSlot];
        card = {slot.x, slot.y, slot.width, slot.height};
        delete quipsnap::board;
        quipsnap::board = nullptr;
    }
    // Whether the screen shows the card's back at a pixel of the frame.
    bool showsBack(Window on, int frameX, int frameY) {
        const bool fullscreen = GetParam().topPx > 0;
        const e2e::Image shot =
            screenshotOf(display, on, 2 * kFrameWidthPx, fullscreen ? kXvfbHeightPx : 2 * kFrameHeightPx);
        return shot.at(2 * frameX, GetParam().topPx + 2 * frameY) == kCardBack;
    }

    static constexpr std::uint32_t kCardBack = 0xC80000;
    struct CardPlace {
        int x, y, width, height;
    };
    e2e::XServer server;
    e2e::WindowManager windowManager{server};
    Display* display = server.connection();
    CardPlace card{};
};

TEST_P(QuipsnapClick, TurnsTheCardUnderThePointerAndNoneFromTheBorder) {
    const ClickCase& c = GetParam();
    const bool fullscreen = c.topPx > 0;
    e2e::GameProcess game(QUIPSNAP_PROGRAM, &server, withArguments(c.arguments));
    Window shown = DefaultRootWindow(display);
    if (fullscreen) {
        ASSERT_TRUE(eventually([&] { return someWindowFillsTheScreen(display); }, kStartSeconds)) << game.output();
    } else {
        shown = game.waitForWindow("Quipsnap", kStartSeconds);
        e2e::focus(display, shown);
    }
    e2e::sleepSeconds(kMouseSettleSeconds);
    const int insideX = card.x + 3;
    const int insideY = card.y + 3;
    ASSERT_TRUE(showsBack(shown, insideX, insideY));

    if (fullscreen) {
        e2e::click(display, shown, 2 * (card.x + card.width / 2), c.topPx / 2, kClickHoldSeconds);
        e2e::sleepSeconds(kClickHoldSeconds);
        EXPECT_TRUE(showsBack(shown, insideX, insideY));
    }
    e2e::click(display, shown, 2 * (card.x + card.width / 2), c.topPx + 2 * (card.y + card.height / 2),
               kClickHoldSeconds);
    bool turned = false;
    for (int poll = 0; poll < 100 && !turned; ++poll) {
        turned = !showsBack(shown, insideX, insideY);
        e2e::sleepSeconds(0.05);
    }
    EXPECT_TRUE(turned);
    e2e::holdKey(display, XK_Escape);
    EXPECT_TRUE(e2e::exitsCleanly(game, kExitSeconds));
}

INSTANTIATE_TEST_SUITE_P(Screens, QuipsnapClick,
                         ::testing::Values(ClickCase{"TwiceInAWindow", "--scale 2", 0},
                                           ClickCase{"Fullscreen", "--fullscreen", kFullscreenTopPx}),
                         [](const ::testing::TestParamInfo<ClickCase>& info) { return std::string(info.param.name); });

}  // namespace
