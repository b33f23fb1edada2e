#pragma once
// End-to-end harness: a private Xvfb, the real game program on it, input
// through XTest, xmessage boxes, and screenshots of the game's window.
// Pictures are compared by picture.h.
// Every process started here is ended by its pid when its owner goes away,
// also when a test fails half-way.

// gtest first: Xlib defines macros (None, Bool, Status) that clash with it.
#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <sys/types.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "picture.h"
#include "sound_environment.h"

namespace e2e {

// An Xvfb of our own on a display number that it picks itself.
class XServer {
public:
    XServer();
    ~XServer();
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    const std::string& display() const { return display_; }
    Display* connection() const { return connection_; }

    // Ends the server at once, as a crash would (SIGKILL), after closing our
    // own connection to it; connection() is null from then on.
    void crash();

private:
    pid_t pid_ = -1;
    std::string display_;
    Display* connection_ = nullptr;
};

struct ExitResult {
    bool exited = false;    // ended normally (not by a signal, not still running)
    int status = -1;        // exit status when exited
    int signal = 0;         // the signal that ended it, if any
};

struct MessageBox {
    Window window = 0;
    pid_t pid = -1;
    std::string text;       // the message as the game gave it, newline included
};

// The real program, with its output captured. With no server it runs
// without DISPLAY. It starts as a desktop starts a program: SIGINT, SIGTERM,
// SIGHUP and SIGPIPE at their default actions and no signal blocked, and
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
    std::string output() const;

    // Waits until the program ends; exited is false if it is still running.
    ExitResult waitForExit(double timeoutSeconds);

    // The game's top-level window with this title, once it is mapped.
    Window waitForWindow(const std::string& title, double timeoutSeconds);

    // The message box the game has open now, once its window is mapped.
    std::optional<MessageBox> waitForMessageBox(double timeoutSeconds);
    // Focuses the box, presses Return and waits for it to go.
    void dismiss(const MessageBox& box);

private:
    std::vector<pid_t> descendants() const;

    XServer* server_;
    pid_t pid_ = -1;
    bool reaped_ = false;
    std::string outputPath_;
    SoundHome soundHome_;
};

// Waits for the program to end: it must exit by itself (no signal) with
// status 0, or with a non-zero status for a failure.
::testing::AssertionResult exitsCleanly(GameProcess& game, double timeoutSeconds);
::testing::AssertionResult exitsWithFailure(GameProcess& game, double timeoutSeconds);

// Input and pictures on a server.
void focus(Display* display, Window window);
void keyDown(Display* display, unsigned long keysym);
void keyUp(Display* display, unsigned long keysym);
// Key down, a pause long enough for the game to see it, key up.
void holdKey(Display* display, unsigned long keysym, double seconds = 0.2);
// Pointer moves and clicks in window coordinates.
void movePointer(Display* display, Window window, int x, int y);
void click(Display* display, Window window, int x, int y, double holdSeconds = 0.1);
// Holds a random few of the keys together (each with even odds) for a random
// while of 50 ms up to 50 ms + maxHoldSeconds, then releases them.
void holdRandomKeys(Display* display, std::mt19937& player, const std::vector<unsigned long>& keysyms,
                    double maxHoldSeconds);
// What the window manager sends when the close button is pressed.
void pressCloseButton(Display* display, Window window);

Image screenshot(Display* display, Window window);
// Screenshots until one satisfies the check; returns the last one taken.
Image waitForScreen(Display* display, Window window, const std::function<bool(const Image&)>& check,
                    double timeoutSeconds);
// Waits until the window shows exactly the expected picture, and compares the last shot with it.
::testing::AssertionResult screenBecomes(Display* display, Window window, const Image& expected,
                                         double timeoutSeconds);

void sleepSeconds(double seconds);

// Every process id in /proc, and whether a process is still running (not a zombie).
std::vector<pid_t> allPids();
bool isAlive(pid_t pid);

}  // namespace e2e
