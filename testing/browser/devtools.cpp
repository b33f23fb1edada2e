#include "devtools.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>

#include "child_process.h"
#include "waiting.h"

namespace e2e {
namespace {

constexpr double kAnswerSeconds = 30.0;

// The flags of a browser that reaches nothing but the pages it is sent to;
// as root, Chromium starts only without its sandbox.
std::vector<std::string> browserArguments(const std::string& profile) {
    const char* named = std::getenv("CHROMIUM");
    std::vector<std::string> arguments = {named != nullptr ? named : "chromium",
                                          "--headless",
                                          "--disable-gpu",
                                          "--disable-quic",
                                          "--no-first-run",
                                          "--disable-background-networking",
                                          "--disable-component-update",
                                          "--disable-sync",
                                          "--remote-debugging-pipe",
                                          "--user-data-dir=" + profile,
                                          "about:blank"};
    if (geteuid() == 0) arguments.insert(arguments.begin() + 1, "--no-sandbox");
    return arguments;
}

}  // namespace

DevTools::DevTools() {
    // A browser that ends makes a write fail, not end the test.
    std::signal(SIGPIPE, SIG_IGN);
    char profileTemplate[] = "/tmp/devtools-profile-XXXXXX";
    if (mkdtemp(profileTemplate) == nullptr) fail("mkdtemp failed");
    profile_ = profileTemplate;
    int commands[2], answers[2];
    if (pipe2(commands, O_CLOEXEC) != 0 || pipe2(answers, O_CLOEXEC) != 0) fail("pipe failed");
    std::vector<std::string> arguments = browserArguments(profile_);
    pid_ = fork();
    if (pid_ < 0) fail("fork failed");
    if (pid_ == 0) {
        endWithParent();
        // Above 4 first, so that neither end is closed by the other's move;
        // dup2 leaves the copies open across exec.
        const int commandEnd = fcntl(commands[0], F_DUPFD, 5), answerEnd = fcntl(answers[1], F_DUPFD, 5);
        dup2(commandEnd, 3);
        dup2(answerEnd, 4);
        redirectToDevNull(O_RDWR, {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO});
        execArguments(arguments);
    }
    close(commands[0]);
    close(answers[1]);
    toBrowser_ = commands[1];
    fromBrowser_ = answers[0];
}

DevTools::~DevTools() {
    close(toBrowser_);
    close(fromBrowser_);
    killAndReap(pid_, SIGKILL);
    std::error_code ignored;
    std::filesystem::remove_all(profile_, ignored);
}

nlohmann::json DevTools::readMessage(double timeoutSeconds) {
    const Clock::time_point start = Clock::now();
    for (;;) {
        if (const size_t end = unread_.find('\0'); end != std::string::npos) {
            nlohmann::json message = nlohmann::json::parse(unread_.substr(0, end));
            unread_.erase(0, end + 1);
            return message;
        }
        const double left = timeoutSeconds - secondsSince(start);
        if (left <= 0) return nullptr;
        pollfd readable{fromBrowser_, POLLIN, 0};
        if (poll(&readable, 1, static_cast<int>(left * 1000) + 1) <= 0) continue;
        char chunk[65536];
        const ssize_t got = read(fromBrowser_, chunk, sizeof chunk);
        if (got <= 0) fail("the browser ended");
        unread_.append(chunk, static_cast<size_t>(got));
    }
}

bool DevTools::write(const nlohmann::json& command) {
    const std::string text = command.dump() + '\0';
    for (size_t sent = 0; sent < text.size();) {
        const ssize_t wrote = ::write(toBrowser_, text.data() + sent, text.size() - sent);
        if (wrote <= 0) return false;
        sent += static_cast<size_t>(wrote);
    }
    return true;
}

void DevTools::tell(const std::string& method, const nlohmann::json& params) {
    write({{"id", nextId_++}, {"method", method}, {"params", params}});
}

nlohmann::json DevTools::call(const std::string& method, const nlohmann::json& params, const std::string& sessionId) {
    const int id = nextId_++;
    nlohmann::json command = {{"id", id}, {"method", method}, {"params", params}};
    if (!sessionId.empty()) command["sessionId"] = sessionId;
    if (!write(command)) fail("the browser takes no command");
    const Clock::time_point start = Clock::now();
    for (;;) {
        nlohmann::json message = readMessage(kAnswerSeconds - secondsSince(start));
        if (message.is_null()) fail("the browser did not answer " + method);
        if (!message.contains("id")) {
            events_.push_back(std::move(message));
            continue;
        }
        if (message["id"] != id) continue;
        if (message.contains("error")) fail(method + " failed: " + message["error"].dump());
        return message["result"];
    }
}

void DevTools::pump(double timeoutSeconds) {
    for (nlohmann::json message = readMessage(timeoutSeconds); !message.is_null(); message = readMessage(0))
        if (!message.contains("id")) events_.push_back(std::move(message));
}

std::vector<nlohmann::json> DevTools::takeEvents() { return std::exchange(events_, {}); }

}  // namespace e2e
