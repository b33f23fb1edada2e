#pragma once
// The real game program as a process of the test: its output, its end, its
// window and the message boxes it opens: xmessage's, or under Wine a Windows
// program's own (windows_message_box.h).

// gtest first: Xlib defines macros (None, Bool, Status) that clash with it.
#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <sys/types.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sound_environment.h"
#include "x_server.h"

namespace e2e {

struct ExitResult {
    bool exited = false;  // ended normally (not by a signal, not still running)
    int status = -1;      // exit status when exited
    int signal = 0;       // the signal that ended it, if any
};

struct MessageBox {
    Window window = 0;
    pid_t pid = -1;          // xmessage's, or for a Windows box the game's under Wine
    std::string text;        // the message as the game gave it, newline included
    bool ofTheGame = false;  // a Windows box: a window of the game's own process
};

// The real program, with its output captured. With no server it runs
// without DISPLAY. It starts as a desktop starts a program: SIGINT, SIGTERM,
// SIGHUP, SIGQUIT and SIGPIPE at their default actions and no signal blocked, and
// with the sound that the options choose (sound_environment.h).
class GameProcess {
public:
    struct Options {
        std::vector<std::string> extraEnvironment;  // "NAME=value"
        std::vector<std::string> commandPrefix;     // e.g. {"faketime", "@2026-01-01 00:00:00"}
        Sound sound = Sound::NoDevice;
    };

    GameProcess(const std::string& program, XServer* server);
    GameProcess(const std::string& program, XServer* server, const Options& options);
    ~GameProcess();
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    pid_t pid() const { return pid_; }
    std::string standardOutput() const;
    std::string standardError() const;
    // Both: what it wrote on standard output, then on standard error.
    std::string output() const;
    // The "NAME=value" entry that the game's environment holds and passes on
    // to every process it starts, unique on the machine: display numbers
    // repeat across runs that share it, this does not.
    const std::string& runMarker() const { return runMarker_; }

    // Waits until the program ends; exited is false if it is still running.
    ExitResult waitForExit(double timeoutSeconds);

    // The game's top-level window with this title, once it is mapped. A
    // window is not yet a game that listens: input waits for waitUntilReady.
    Window waitForWindow(const std::string& title, double timeoutSeconds);
    // That window if it is mapped now, else 0.
    Window windowShownNow(const std::string& title) const;

    // The window that shows the game (its titled one, or the untitled one of
    // Allegro's own fullscreen), once the game reads its input: viewable,
    // focused (the harness focuses it, as no window manager may), and showing
    // a frame the game drew rather than the black that the graphics mode opens
    // with. Every game installs its keyboard and mouse before it draws its
    // first frame (ridgewalk and quipsnap open their window before either),
    // so the drawn frame is the sign that they are in. A game that is not
    // ready in time fails the test.
    Window waitUntilReady(const std::string& title, double timeoutSeconds);

    // The message box the game has open now, once its window is mapped.
    std::optional<MessageBox> waitForMessageBox(double timeoutSeconds);
    // The box that the game must open within the time; none fails the test
    // with the game's output.
    MessageBox requireMessageBox(double timeoutSeconds);
    // Focuses the box, presses Return and waits for it to go.
    void dismiss(const MessageBox& box);

private:
    std::vector<pid_t> descendants() const;

    XServer* server_;
    pid_t pid_ = -1;
    bool reaped_ = false;
    std::string outputPath_;
    std::string errorPath_;
    std::string runMarker_;
    SoundHome soundHome_;
};

// A game started and ready for input: its process and its window.
struct ReadyGame {
    std::unique_ptr<GameProcess> process;
    Window window = 0;
};

// Starts the program once and returns when it is ready (waitUntilReady); a
// start that is not ready in time fails the test, and is never made again.
ReadyGame startUntilReady(const std::string& program, XServer* server, const GameProcess::Options& options,
                          const std::string& title, double timeoutSeconds);

// Waits for the program to end: it must exit by itself (no signal) with
// status 0, or with a non-zero status for a failure.
::testing::AssertionResult exitsCleanly(GameProcess& game, double timeoutSeconds);
::testing::AssertionResult exitsWithFailure(GameProcess& game, double timeoutSeconds);

}  // namespace e2e
