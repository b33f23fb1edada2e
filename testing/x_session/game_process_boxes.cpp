#include "game_process.h"

#include <X11/Xutil.h>

#include <string>
#include <vector>

#include "proc_scan.h"
#include "waiting.h"
#include "window_search.h"
#include "windows_message_box.h"
#include "xtest_input.h"

// The game's message boxes: xmessage's, or under Wine the game's own.
namespace e2e {
namespace {

constexpr double kBoxCloseSeconds = 5.0;

std::string windowClass(Display* display, Window window) {
    XClassHint hint{};
    std::string result;
    if (XGetClassHint(display, window, &hint)) {
        if (hint.res_class != nullptr) result = hint.res_class;
        XFree(hint.res_name);
        XFree(hint.res_class);
    }
    return result;
}

// A viewable Windows box of the process (windows_message_box.h), or 0.
Window windowsBoxOf(Display* display, pid_t pid) {
    return findWindow(display, DefaultRootWindow(display), [&](Window w) { return isWindowsBoxOf(display, w, pid); });
}

}  // namespace

std::optional<MessageBox> GameProcess::waitForMessageBox(double timeoutSeconds) {
    Display* display = server_->connection();
    auto start = Clock::now();
    do {
        const std::vector<pid_t> children = descendants();
        std::vector<pid_t> family{pid_};
        family.insert(family.end(), children.begin(), children.end());
        for (pid_t process : family)
            if (const Window window = windowsBoxOf(display, process); window != 0)
                if (const std::optional<std::string> text = lastWindowsBoxText(output()))
                    return MessageBox{window, process, *text, true};
        for (pid_t child : children) {
            std::vector<std::string> args = commandLineOf(child);
            if (args.empty() || args[0].find("xmessage") == std::string::npos) continue;
            Window window = findWindow(display, DefaultRootWindow(display),
                                       [&](Window w) { return windowClass(display, w) == "Xmessage"; });
            if (window == 0) break;
            MessageBox box{window, child, args.back()};
            return box;
        }
        sleepSeconds(kPollIntervalSeconds);
    } while (secondsSince(start) < timeoutSeconds);
    return std::nullopt;
}

MessageBox GameProcess::requireMessageBox(double timeoutSeconds) {
    std::optional<MessageBox> box = waitForMessageBox(timeoutSeconds);
    if (!box) fail("no message box came within " + std::to_string(timeoutSeconds) + " s; output: " + output());
    return *box;
}

void GameProcess::dismiss(const MessageBox& box) {
    Display* display = server_->connection();
    focus(display, box.window);
    holdKey(display, XStringToKeysym("Return"), 0.1);
    // An xmessage box ends with its process; a Windows one is a window of the game's.
    auto open = [&] { return box.ofTheGame ? windowsBoxOf(display, box.pid) == box.window : isAlive(box.pid); };
    if (!waitUntil([&] { return !open(); }, kBoxCloseSeconds)) fail("the message box did not close");
}

}  // namespace e2e
