#include "x_server.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include "child_process.h"
#include "waiting.h"

namespace e2e {
namespace {

constexpr double kXvfbStartSeconds = 10.0;
const std::string kXvfbScreen = std::to_string(kScreenWidthPx) + "x" + std::to_string(kScreenHeightPx) + "x24";

// Windows come and go while we look at them; a vanished one is not an error
// worth ending the test process for (Xlib's default handler would).
int ignoreXError(Display*, XErrorEvent*) { return 0; }

}  // namespace

XServer::XServer() : XServer(kXvfbScreen) {}

XServer::XServer(const std::string& screenSize) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) fail("pipe failed");
    pid_ = fork();
    if (pid_ < 0) fail("fork failed");
    if (pid_ == 0) {
        endWithParent();
        close(pipeFds[0]);
        redirectToDevNull(O_WRONLY, {STDOUT_FILENO, STDERR_FILENO});
        std::string fd = std::to_string(pipeFds[1]);
        // -noreset: a reset, when the last client leaves, drops any client
        // still connecting; the server must not depend on our own connection.
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screenSize.c_str(), "-r", "-noreset",
               "-nolisten", "tcp", static_cast<char*>(nullptr));
        _exit(kChildNotStarted);
    }
    close(pipeFds[1]);
    std::string number;
    pollfd reader{pipeFds[0], POLLIN, 0};
    auto start = Clock::now();
    while (number.find('\n') == std::string::npos && secondsSince(start) < kXvfbStartSeconds) {
        if (poll(&reader, 1, 100) <= 0) continue;
        char buffer[16];
        ssize_t got = read(pipeFds[0], buffer, sizeof buffer);
        if (got <= 0) break;
        number.append(buffer, static_cast<size_t>(got));
    }
    close(pipeFds[0]);
    if (number.find('\n') == std::string::npos) {
        killAndReap(pid_, SIGKILL);
        fail("Xvfb did not start");
    }
    display_ = ":" + number.substr(0, number.find('\n'));
    XSetErrorHandler(ignoreXError);
    connection_ = XOpenDisplay(display_.c_str());
    if (connection_ == nullptr) {
        killAndReap(pid_, SIGKILL);
        fail("cannot connect to Xvfb at " + display_);
    }
}

XServer::XServer(const RunningDesktop& desktop) : display_(desktop.display) {
    XSetErrorHandler(ignoreXError);
    connection_ = XOpenDisplay(display_.c_str());
    if (connection_ == nullptr) fail("cannot connect to the desktop's X server at " + display_);
}

XServer::~XServer() {
    disconnect();
    if (pid_ > 0) killAndReap(pid_, SIGTERM);
}

void XServer::disconnect() {
    if (connection_ != nullptr) XCloseDisplay(connection_);
    connection_ = nullptr;
}

void XServer::crash() {
    if (pid_ <= 0) fail("only the harness's own Xvfb can be crashed");
    // Xlib's default I/O error handler would end this test at its next use.
    disconnect();
    killAndReap(pid_, SIGKILL);
    pid_ = -1;
}

}  // namespace e2e
