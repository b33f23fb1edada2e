// Every game's first set_gfx_mode under a window manager that holds its map
// request, as openbox may while it starts: the game's wake-up brings the
// window out every time, and a display lost while the game waits for it ends
// the game at once, where Xlib's own handler would deadlock it.

#include "stand_in.h"
#include "x_session.h"

#include <string>

#include "game_list.h"

namespace {

constexpr double kWindowSeconds = 10.0;
constexpr double kHeldSeconds = 10.0;
constexpr double kDisplayLostExitSeconds = 2.0;

class UnderAWindowManagerThatHoldsMaps : public ::testing::TestWithParam<std::string> {
protected:
    e2e::GameProcess::Options silent{.extraEnvironment = {}, .commandPrefix = {}, .sound = e2e::Sound::SilentDevice};
};

TEST_P(UnderAWindowManagerThatHoldsMaps, TheWakeUpBringsTheWindowOut) {
    e2e::XServer server;
    const e2e::StandInWindowManager windowManager(server, e2e::HeldMaps::UntilFrameExtentsAsked);
    e2e::GameProcess game(programPath(GetParam()), &server, silent);
    game.waitForWindow(windowTitle(GetParam()), kWindowSeconds);
}

TEST_P(UnderAWindowManagerThatHoldsMaps, ALostDisplayEndsTheGameWaitingForItsWindow) {
    e2e::XServer server;
    const e2e::StandInWindowManager windowManager(server, e2e::HeldMaps::Forever);
    e2e::GameProcess game(programPath(GetParam()), &server, silent);
    ASSERT_TRUE(e2e::waitUntil([&] { return e2e::holdsAMap(server.connection()); }, kHeldSeconds)) << game.output();
    const std::string display = server.display();
    server.crash();
    const e2e::ExitResult result = game.waitForExit(kDisplayLostExitSeconds);
    EXPECT_TRUE(result.exited) << "signal " << result.signal << "; output: " << game.output();
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(game.output(), GetParam() + ": lost the connection to the display " + display + "\n");
}

INSTANTIATE_TEST_SUITE_P(Games, UnderAWindowManagerThatHoldsMaps, ::testing::ValuesIn(kGames),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
