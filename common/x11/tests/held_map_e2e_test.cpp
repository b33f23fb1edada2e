// Every game's first set_gfx_mode under a window manager that holds its map
// request, as openbox may while it starts: the game's wake-up brings the
// window out every time; a lost display or a signal while the game waits for
// it ends the game at once, as at any other moment, where Xlib's and
// Allegro's own handlers would deadlock or abort it; and a window that the
// window manager never shows ends every game after a bounded wait.

#include "process_faults.h"
#include "stand_in.h"
#include "x_session.h"

#include <memory>
#include <string>
#include <vector>

#include "game_list.h"
#include "window_manager_wakeup.h"

namespace {

constexpr double kWindowSeconds = 10.0;
constexpr double kHeldSeconds = 10.0;
// Past the bound, how long a game may take to end.
constexpr double kGivingUpSeconds = 5.0;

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

TEST_P(UnderAWindowManagerThatHoldsMaps, EachDesktopFaultEndsTheGameWaitingForItsWindow) {
    std::vector<std::unique_ptr<e2e::StandInWindowManager>> windowManagers;
    e2e::FaultGroup group(programPath(GetParam()), silent, e2e::kDesktopFaults, [&](const e2e::XServer& server) {
        windowManagers.push_back(std::make_unique<e2e::StandInWindowManager>(server, e2e::HeldMaps::Forever));
    });
    for (e2e::FaultRun& run : group)
        ASSERT_TRUE(e2e::waitUntil([&] { return e2e::holdsAMap(run.display()); }, kHeldSeconds)) << run.game->output();
    group.expectEachFaultToEndTheGame(GetParam());
}

// All games at once: each waits out the whole bound.
TEST(UnderAWindowManagerThatNeverMaps, EveryGameEndsWithOneLineAfterTheBound) {
    struct HeldGame {
        std::unique_ptr<e2e::XServer> server = std::make_unique<e2e::XServer>();
        std::unique_ptr<e2e::StandInWindowManager> windowManager;
        std::unique_ptr<e2e::GameProcess> process;
    };
    std::vector<HeldGame> held(kGames.size());
    for (size_t i = 0; i < kGames.size(); ++i) {
        held[i].windowManager = std::make_unique<e2e::StandInWindowManager>(*held[i].server, e2e::HeldMaps::Forever);
        held[i].process = std::make_unique<e2e::GameProcess>(programPath(kGames[i]), held[i].server.get());
    }
    for (size_t i = 0; i < kGames.size(); ++i) {
        const e2e::ExitResult result =
            held[i].process->waitForExit(static_cast<double>(kLongestMapWait.count()) + kGivingUpSeconds);
        EXPECT_TRUE(result.exited) << kGames[i] << ": signal " << result.signal << "; " << held[i].process->output();
        EXPECT_EQ(result.status, 1) << kGames[i];
        EXPECT_EQ(held[i].process->output(), kGames[i] + ": the window manager did not show the window within " +
                                                 std::to_string(kLongestMapWait.count()) + " s\n");
    }
}

INSTANTIATE_TEST_SUITE_P(Games, UnderAWindowManagerThatHoldsMaps, ::testing::ValuesIn(kGames),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
