#include "window_manager_command.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// i3's IPC: each message is this magic, the payload's length and the
// message's type, both 32-bit in the machine's byte order, then the payload.
constexpr char kMagic[] = {'i', '3', '-', 'i', 'p', 'c'};
constexpr std::uint32_t kRunCommand = 0;
constexpr std::size_t kHeaderBytes = sizeof kMagic + 2 * sizeof(std::uint32_t);
constexpr std::chrono::milliseconds kAnswerBound{1000};
constexpr const char* kSocketVariables[] = {"I3SOCK", "SWAYSOCK"};

// A connection to the socket that the session names, closed when it ends.
class CommandSocket {
public:
    CommandSocket() {
        for (const char* variable : kSocketVariables) {
            const char* path = std::getenv(variable);
            if (path != nullptr && connectTo(path)) return;
        }
    }
    ~CommandSocket() {
        if (fd_ >= 0) close(fd_);
    }
    CommandSocket(const CommandSocket&) = delete;
    CommandSocket& operator=(const CommandSocket&) = delete;

    bool connected() const { return fd_ >= 0; }

    // Sends the command and waits, a bounded time, for the answer's header:
    // it comes once the command has run.
    bool run(const std::string& command) const {
        if (fd_ < 0) return false;
        std::string message(kMagic, sizeof kMagic);
        const auto length = static_cast<std::uint32_t>(command.size());
        message.append(reinterpret_cast<const char*>(&length), sizeof length);
        message.append(reinterpret_cast<const char*>(&kRunCommand), sizeof kRunCommand);
        message += command;
        if (send(fd_, message.data(), message.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(message.size()))
            return false;
        pollfd answer{fd_, POLLIN, 0};
        char header[kHeaderBytes];
        return poll(&answer, 1, static_cast<int>(kAnswerBound.count())) > 0 &&
               recv(fd_, header, sizeof header, MSG_WAITALL) == static_cast<ssize_t>(sizeof header) &&
               std::memcmp(header, kMagic, sizeof kMagic) == 0;
    }

private:
    bool connectTo(const char* path) {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const std::size_t length = std::strlen(path);
        if (length >= sizeof address.sun_path) return false;
        std::memcpy(address.sun_path, path, length);  // the rest stays zero
        fd_ = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd_ >= 0 && connect(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) return true;
        if (fd_ >= 0) close(fd_);
        fd_ = -1;
        return false;
    }

    int fd_ = -1;
};

// One of i3's moves of a floating window: so many pixels one way.
std::string moveBy(int px, const char* forwards, const char* backwards) {
    return std::string("move ") + (px >= 0 ? forwards : backwards) + " " + std::to_string(px >= 0 ? px : -px) + " px";
}

}  // namespace

bool windowManagerTakesCommands() { return CommandSocket().connected(); }

bool moveWindowByWindowManagerCommand(Window window, int rightPx, int downPx) {
    const CommandSocket socket;
    // The criteria hold for every command after them up to a ';'.
    return socket.run("[id=" + std::to_string(window) + "] " + moveBy(rightPx, "right", "left") + ", " +
                      moveBy(downPx, "down", "up"));
}
