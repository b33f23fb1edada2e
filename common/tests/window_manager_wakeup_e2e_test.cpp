// Every game started the moment its window manager names a check window on
// the root, long before that window manager reaches its main loop, as a
// desktop that starts programs alongside it may: with the machine busy, the
// window shows every time, though openbox may strand its map request meanwhile.
// A stress check: the odds decide whether openbox strands a request at all.
// held_map_e2e_test.cpp makes that happen every time.

#include "window_manager.h"
#include "x_session.h"

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "game_list.h"

namespace {

constexpr int kStartsPerGame = 20;
constexpr double kWindowSeconds = 10.0;
constexpr int kBusyLoops = 2;

// Loops that keep the processor busy for as long as this object lives, so
// that openbox and the game are slowed between their steps.
class BusyLoops {
public:
    BusyLoops() {
        for (int loop = 0; loop < kBusyLoops; ++loop)
            loops_.emplace_back([this] {
                while (!stop_.load(std::memory_order_relaxed)) {
                }
            });
    }
    ~BusyLoops() {
        stop_ = true;
        for (std::thread& loop : loops_) loop.join();
    }
    BusyLoops(const BusyLoops&) = delete;
    BusyLoops& operator=(const BusyLoops&) = delete;

private:
    std::atomic<bool> stop_{false};
    std::vector<std::thread> loops_;
};

bool showsWindow(e2e::GameProcess& game, const std::string& title) {
    try {
        game.waitForWindow(title, kWindowSeconds);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

class StartedWithTheWindowManager : public ::testing::TestWithParam<std::string> {};

TEST_P(StartedWithTheWindowManager, ShowsItsWindowEveryTime) {
    const std::string& name = GetParam();
    const std::string program = programPath(name);
    const BusyLoops load;
    int shown = 0;
    for (int start = 0; start < kStartsPerGame; ++start) {
        e2e::XServer server;
        const e2e::WindowManager windowManager(server, e2e::WindowManagerReady::CheckWindow);
        e2e::GameProcess game(program, &server,
                              {.extraEnvironment = {}, .commandPrefix = {}, .sound = e2e::Sound::SilentDevice});
        if (showsWindow(game, windowTitle(name))) ++shown;
    }
    EXPECT_EQ(shown, kStartsPerGame) << "starts with no window within " << kWindowSeconds << " s";
}

INSTANTIATE_TEST_SUITE_P(Games, StartedWithTheWindowManager, ::testing::ValuesIn(kGames),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
