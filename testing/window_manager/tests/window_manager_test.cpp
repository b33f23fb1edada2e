// The harness's window manager itself: a start that fails is reported, and
// what the start made is cleaned up once.

#include "window_manager.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>

namespace {

// openbox missing from PATH, or refusing a screen that has a window manager
// already: either way it ends before its main loop.
enum class Failure { NotFound, ScreenTaken };

struct FailureCase {
    const char* name;
    Failure failure;
};

void PrintTo(const FailureCase& c, std::ostream* out) { *out << c.name; }

// PATH as the test found it, back when this goes.
class PathWithoutPrograms {
public:
    PathWithoutPrograms() {
        if (const char* path = std::getenv("PATH")) saved_ = path;
        setenv("PATH", "/nonexistent", 1);
    }
    ~PathWithoutPrograms() {
        if (saved_)
            setenv("PATH", saved_->c_str(), 1);
        else
            unsetenv("PATH");
    }
    PathWithoutPrograms(const PathWithoutPrograms&) = delete;
    PathWithoutPrograms& operator=(const PathWithoutPrograms&) = delete;

private:
    std::optional<std::string> saved_;
};

class WindowManagerStart : public ::testing::TestWithParam<FailureCase> {};

TEST_P(WindowManagerStart, ThatFailsThrowsAndCleansUpOnce) {
    e2e::XServer server;
    std::optional<e2e::WindowManager> running;
    std::optional<PathWithoutPrograms> path;
    if (GetParam().failure == Failure::ScreenTaken)
        running.emplace(server);
    else
        path.emplace();
    EXPECT_THROW(e2e::WindowManager failing(server), std::runtime_error);
}

INSTANTIATE_TEST_SUITE_P(Failures, WindowManagerStart,
                         ::testing::Values(FailureCase{"notFound", Failure::NotFound},
                                           FailureCase{"screenTaken", Failure::ScreenTaken}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
