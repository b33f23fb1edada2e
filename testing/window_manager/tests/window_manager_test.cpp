// The harness's window manager itself: a start that fails is reported, and
// what the start made is cleaned up once.

#include "window_manager.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>

#include "proc_scan.h"

namespace {

// openbox missing from PATH, or refusing a screen that has a window manager
// already: either way it ends before its main loop.
enum class Failure { NotFound, ScreenTaken };

struct FailureCase {
    const char* name;
    Failure failure;
};

void PrintTo(const FailureCase& c, std::ostream* out) { *out << c.name; }

// An environment variable set while this lives, then back as the test found it.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const std::string& value) : name_(name) {
        if (const char* old = std::getenv(name)) saved_ = old;
        setenv(name, value.c_str(), 1);
    }
    ~ScopedVariable() {
        if (saved_)
            setenv(name_, saved_->c_str(), 1);
        else
            unsetenv(name_);
    }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    const char* name_;
    std::optional<std::string> saved_;
};

// This process's children, running or not yet reaped: the X server, openbox.
std::set<pid_t> ownChildren() {
    std::set<pid_t> children;
    for (pid_t pid : e2e::allPids())
        if (e2e::parentOf(pid) == getpid()) children.insert(pid);
    return children;
}

class WindowManagerStart : public ::testing::TestWithParam<FailureCase> {};

// The failing start makes its folder under a TMPDIR of the test's own, so
// that another test's window manager starting alongside does not count.
TEST_P(WindowManagerStart, ThatFailsThrowsAndCleansUpOnce) {
    e2e::XServer server;
    std::optional<e2e::WindowManager> running;
    std::optional<ScopedVariable> path;
    if (GetParam().failure == Failure::ScreenTaken)
        running.emplace(server);
    else
        path.emplace("PATH", "/nonexistent");
    const std::set<pid_t> childrenBefore = ownChildren();
    char folder[] = "/tmp/window-manager-test-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    {
        const ScopedVariable tmpdir("TMPDIR", folder);
        EXPECT_THROW(e2e::WindowManager failing(server), std::runtime_error);
    }
    EXPECT_TRUE(std::filesystem::is_empty(folder)) << "openbox's folder is left in " << folder;
    EXPECT_EQ(ownChildren(), childrenBefore) << "a child of the failed start is left";
    std::filesystem::remove_all(folder);
}

INSTANTIATE_TEST_SUITE_P(Failures, WindowManagerStart,
                         ::testing::Values(FailureCase{"notFound", Failure::NotFound},
                                           FailureCase{"screenTaken", Failure::ScreenTaken}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
