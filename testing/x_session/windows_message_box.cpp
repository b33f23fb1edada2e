#include "windows_message_box.h"

#include <X11/Xutil.h>

#include "window_properties.h"

namespace e2e {
namespace {

constexpr const char* kTraceMark = "trace:msgbox:MSGBOX_OnInit L\"";

// Wine's trace writes the text as a C string: the escapes back to their characters.
std::string unescaped(const std::string& quoted) {
    std::string text;
    for (std::size_t i = 0; i < quoted.size(); ++i) {
        if (quoted[i] != '\\' || i + 1 == quoted.size()) {
            text += quoted[i];
            continue;
        }
        const char escaped = quoted[++i];
        text += escaped == 'n' ? '\n' : escaped == 'r' ? '\r' : escaped == 't' ? '\t' : escaped;
    }
    return text;
}

}  // namespace

bool isWindowsBoxOf(Display* display, Window window, pid_t pid) {
    Window owner = 0;
    return XGetTransientForHint(display, window, &owner) && readWindowPid(display, window) == pid;
}

std::optional<std::string> lastWindowsBoxText(const std::string& output) {
    const std::size_t mark = output.rfind(kTraceMark);
    if (mark == std::string::npos) return std::nullopt;
    const std::size_t start = mark + std::string(kTraceMark).size();
    const std::size_t end = output.find("\"\n", start);
    if (end == std::string::npos) return std::nullopt;
    return unescaped(output.substr(start, end - start));
}

}  // namespace e2e
