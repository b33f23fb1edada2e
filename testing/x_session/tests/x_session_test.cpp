// The X session itself: the harness's Xvfb outlives its clients, XTest input
// reaches a window where it is aimed, a screenshot reads what was drawn, and
// a child that cannot be set up ends before its program.

#include "x_session.h"
#include "child_process.h"
#include "window_properties.h"

#include <X11/Xatom.h>
#include <X11/keysym.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

constexpr double kEventSeconds = 5.0;

// The server handles a client's close on its next turn: a pause that long lets
// it see that no client is left before the next one comes.
constexpr double kServerTurnSeconds = 0.3;
constexpr int kClientRounds = 3;

// What a short client leaves on the root window, as xrdb leaves the desktop's
// resources there: a number of its own.
constexpr const char* kLeftByAClient = "HARNESS_TEST_ROUND";

// Xvfb resets when its last client leaves, dropping the root window's
// properties and any client that connects meanwhile; the harness's must not.
TEST(HarnessXServer, KeepsServingAndKeepsWhatItsLastClientLeft) {
    e2e::XServer server;
    server.disconnect();
    std::vector<long> left;
    for (long round = 1; round <= kClientRounds; ++round) {
        Display* client = XOpenDisplay(server.display().c_str());
        ASSERT_NE(client, nullptr) << "round " << round;
        EXPECT_EQ(readPropertyLongs(client, DefaultRootWindow(client), kLeftByAClient, XA_CARDINAL), left)
            << "round " << round;
        left = {round};
        XChangeProperty(client, DefaultRootWindow(client), XInternAtom(client, kLeftByAClient, False), XA_CARDINAL, 32,
                        PropModeReplace, reinterpret_cast<const unsigned char*>(left.data()), 1);
        XCloseDisplay(client);
        e2e::sleepSeconds(kServerTurnSeconds);
    }
}

// A window of the test's own, away from the screen's corner so that window
// and screen coordinates differ, shown and ready to be drawn into.
class WindowOfOurOwn : public ::testing::Test {
protected:
    static constexpr int kLeftPx = 100;
    static constexpr int kTopPx = 50;
    static constexpr int kSidePx = 64;
    static constexpr std::uint32_t kBlack = 0x000000;

    void SetUp() override {
        window = XCreateSimpleWindow(display, DefaultRootWindow(display), kLeftPx, kTopPx, kSidePx, kSidePx, 0, kBlack,
                                     kBlack);
        XSelectInput(display, window, ExposureMask | KeyPressMask | KeyReleaseMask | ButtonPressMask);
        XMapWindow(display, window);
        ASSERT_TRUE(nextEvent(ExposureMask)) << "the window never showed";
    }
    void TearDown() override { XDestroyWindow(display, window); }

    // The window's next event of the mask, if one comes in time.
    bool nextEvent(long mask) {
        return e2e::waitUntil([&] { return XCheckWindowEvent(display, window, mask, &event); }, kEventSeconds);
    }

    e2e::XServer server;
    Display* display = server.connection();
    Window window = 0;
    XEvent event{};
};

TEST_F(WindowOfOurOwn, AKeyHeldReachesTheFocusedWindowDownThenUp) {
    e2e::focus(display, window);
    e2e::holdKey(display, XK_a);
    const unsigned keycode = XKeysymToKeycode(display, XK_a);
    ASSERT_TRUE(nextEvent(KeyPressMask | KeyReleaseMask));
    EXPECT_EQ(event.type, KeyPress);
    EXPECT_EQ(event.xkey.keycode, keycode);
    ASSERT_TRUE(nextEvent(KeyPressMask | KeyReleaseMask));
    EXPECT_EQ(event.type, KeyRelease);
    EXPECT_EQ(event.xkey.keycode, keycode);
}

TEST_F(WindowOfOurOwn, AClickLandsAtTheWindowPointItIsAimedAt) {
    e2e::click(display, window, 30, 40);
    ASSERT_TRUE(nextEvent(ButtonPressMask));
    EXPECT_EQ(event.xbutton.button, static_cast<unsigned>(Button1));
    EXPECT_EQ(event.xbutton.x, 30);
    EXPECT_EQ(event.xbutton.y, 40);
}

TEST_F(WindowOfOurOwn, AScreenshotReadsWhatWasDrawnWhereItWasDrawn) {
    constexpr std::uint32_t kOrange = 0xff8000;
    constexpr int kX = 10, kY = 20, kWidthPx = 7, kHeightPx = 5;
    GC pen = XCreateGC(display, window, 0, nullptr);
    XSetForeground(display, pen, kOrange);
    XFillRectangle(display, window, pen, kX, kY, kWidthPx, kHeightPx);
    XFreeGC(display, pen);
    XSync(display, False);

    e2e::Image expected{kSidePx, kSidePx, std::vector<std::uint32_t>(static_cast<size_t>(kSidePx) * kSidePx, kBlack)};
    for (int y = kY; y < kY + kHeightPx; ++y)
        for (int x = kX; x < kX + kWidthPx; ++x) expected.pixels[y * kSidePx + x] = kOrange;
    EXPECT_TRUE(e2e::samePicture(e2e::screenshot(display, window, kSidePx, kSidePx), expected));
}

// A child that finds no descriptor free for /dev/null ends before its exec,
// with the status of a program that did not start, and says why.
TEST(HarnessChild, ThatCannotOpenDevNullEndsSayingWhy) {
    int pipeFds[2];
    ASSERT_EQ(pipe(pipeFds), 0);
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        dup2(pipeFds[1], STDERR_FILENO);
        const rlimit noNewDescriptors{0, 0};
        setrlimit(RLIMIT_NOFILE, &noNewDescriptors);
        e2e::redirectToDevNull(O_RDONLY, {STDIN_FILENO});
        _exit(0);
    }
    close(pipeFds[1]);
    std::string said;
    char buffer[128];
    for (ssize_t got = 0; (got = read(pipeFds[0], buffer, sizeof buffer)) > 0;)
        said.append(buffer, static_cast<size_t>(got));
    close(pipeFds[0]);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == e2e::kChildNotStarted) << "status " << status;
    EXPECT_EQ(said, "harness: cannot open /dev/null for the child\n");
}

}  // namespace
