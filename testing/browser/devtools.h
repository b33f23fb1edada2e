#pragma once
// Headless Chromium driven through its DevTools protocol over a pipe
// (--remote-debugging-pipe: commands on its descriptor 3, answers and events
// on 4, each a JSON message ended by a NUL), with a profile of the run's own.

#include <sys/types.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace e2e {

class DevTools {
public:
    // Starts the browser: CHROMIUM names it, else chromium on PATH.
    DevTools();
    ~DevTools();
    DevTools(const DevTools&) = delete;
    DevTools& operator=(const DevTools&) = delete;

    // Sends the command (to a page's session, or to the browser with none)
    // and returns its result; an error answer fails the test.
    nlohmann::json call(const std::string& method, const nlohmann::json& params = nlohmann::json::object(),
                        const std::string& sessionId = {});
    // Sends the command and goes on without its answer: for a tab's close
    // as a test ends, when the browser may have gone already.
    void tell(const std::string& method, const nlohmann::json& params);
    // The events that came since the last look, each {method, params, sessionId}.
    std::vector<nlohmann::json> takeEvents();
    // Reads what has come, waiting at most that long for the first message.
    void pump(double timeoutSeconds);

private:
    bool write(const nlohmann::json& command);
    nlohmann::json readMessage(double timeoutSeconds);

    pid_t pid_ = -1;
    int toBrowser_ = -1;
    int fromBrowser_ = -1;
    int nextId_ = 1;
    std::string unread_;
    std::string profile_;
    std::vector<nlohmann::json> events_;
};

}  // namespace e2e
