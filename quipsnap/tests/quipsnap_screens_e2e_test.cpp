// quipsnap on a desktop with a real window manager, at scale 2 in a window
// and fullscreen: a click lands on the card under the pointer.

#include <allegro.h>

#include "desktop.h"
#include "window_manager.h"
#include "x_session.h"

#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "card_board.h"
#include "card_game.h"
#include "frame.h"
#include "game_descriptor.h"
#include "lcg_random.h"

namespace quipsnap {
namespace {

constexpr double kStartSeconds = 20.0;
constexpr double kExitSeconds = 10.0;
constexpr double kClickHoldSeconds = 0.3;
constexpr double kTurnSeconds = 5.0;
constexpr int kFullscreenTopPx = (e2e::kScreenHeightPx - 2 * kFrameHeightPx) / 2;

// The pointer, mapped from the screen to the frame at scale 2, in a window
// and fullscreen: a click on a
// card's middle turns that card, one on the black border turns none.
struct ClickCase {
    const char* name;
    const char* arguments;
    int topPx;  // where the frame starts on the screen
};

void PrintTo(const ClickCase& c, std::ostream* out) { *out << c.name; }

class QuipsnapClick : public ::testing::TestWithParam<ClickCase> {
protected:
    static constexpr int kSlot = 7;

    void SetUp() override {
        lcg::srand(1);
        newGame();  // where the slots lie; every deal has the same places
        const Card& slot = *board->slots[kSlot];
        card = {slot.x, slot.y, slot.width, slot.height};
        delete board;
        board = nullptr;
    }
    // Whether the screen shows the card's back at a pixel of the frame.
    bool showsBack(Window on, int frameX, int frameY) {
        const bool fullscreen = GetParam().topPx > 0;
        const e2e::Image shot =
            e2e::screenshot(display, on, 2 * kFrameWidthPx, fullscreen ? e2e::kScreenHeightPx : 2 * kFrameHeightPx);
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
    e2e::ReadyGame started = e2e::startUntilReady(GAME_PROGRAM, &server, c.arguments, kGameTitle, kStartSeconds);
    e2e::GameProcess& game = *started.process;
    Window shown = started.window;
    if (fullscreen) {
        ASSERT_TRUE(e2e::waitUntil([&] { return e2e::someWindowFillsTheScreen(display); }, kStartSeconds))
            << game.output();
        shown = DefaultRootWindow(display);
    }
    e2e::handPointerToGame(display, started.window, kStartSeconds);
    const int insideX = card.x + 3;
    const int insideY = card.y + 3;
    ASSERT_TRUE(showsBack(shown, insideX, insideY));

    if (fullscreen) {
        e2e::click(display, shown, 2 * (card.x + card.width / 2), c.topPx / 2, kClickHoldSeconds);
        // A check that no card turns: the game has had the time of a click to turn one.
        e2e::sleepSeconds(kClickHoldSeconds);
        EXPECT_TRUE(showsBack(shown, insideX, insideY));
    }
    e2e::click(display, shown, 2 * (card.x + card.width / 2), c.topPx + 2 * (card.y + card.height / 2),
               kClickHoldSeconds);
    EXPECT_TRUE(e2e::waitUntil([&] { return !showsBack(shown, insideX, insideY); }, kTurnSeconds));
    e2e::holdKey(display, XK_Escape);
    EXPECT_TRUE(e2e::exitsCleanly(game, kExitSeconds));
}

INSTANTIATE_TEST_SUITE_P(Screens, QuipsnapClick,
                         ::testing::Values(ClickCase{"TwiceInAWindow", "--scale 2", 0},
                                           ClickCase{"Fullscreen", "--fullscreen", kFullscreenTopPx}),
                         [](const ::testing::TestParamInfo<ClickCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quipsnap
