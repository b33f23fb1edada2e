#include "memcheck_session.h"

#include <X11/keysym.h>
#include <unistd.h>

#include "memcheck_log.h"

namespace e2e {

void expectCleanMemcheckSession(const std::string& program, const std::function<Window(GameProcess&)>& start,
                                const std::function<void(Display*, Window)>& play) {
    constexpr double kExitSeconds = 60.0;
    const std::string log = ::testing::TempDir() + "memcheck-" + std::to_string(getpid()) + ".log";
    // Fair scheduling: the games poll keys in tight loops, which would otherwise
    // starve Allegro's input thread under memcheck's one-thread-at-a-time lock.
    const GameProcess::Options underMemcheck{
        .extraEnvironment = {},
        .commandPrefix = {"valgrind", "--tool=memcheck", "--fair-sched=yes", "--leak-check=full", "--log-file=" + log}};
    XServer server;
    Display* display = server.connection();
    {
        GameProcess game(program, &server, underMemcheck);
        Window window = start(game);
        play(display, window);
        focus(display, window);
        // Held until the end: memcheck runs one thread at a time, and a short
        // press can come and go between two looks at the key.
        keyDown(display, XK_Escape);
        EXPECT_TRUE(exitsCleanly(game, kExitSeconds));
        keyUp(display, XK_Escape);
    }
    MemcheckFindings findings = readMemcheckLog(log);
    EXPECT_TRUE(findings.complete) << "see " << log;
    EXPECT_EQ(findings.invalidAccesses, 0) << findings.details;
    EXPECT_EQ(findings.ourDefiniteLeaks, 0) << findings.details;
}

}  // namespace e2e
