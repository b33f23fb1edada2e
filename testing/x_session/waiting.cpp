/*
 * Measures time on a steady clock, so a change of the system's date neither shortens nor stretches
 * a wait.
 */
#include "waiting.h"

#include <stdexcept>
#include <thread>

namespace e2e {

double secondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

void sleepSeconds(double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }

bool waitUntil(const std::function<bool()>& check, double timeoutSeconds) {
    const auto start = Clock::now();
    while (!check()) {
        // The check runs again once time is up, so even a zero timeout checks twice.
        if (secondsSince(start) >= timeoutSeconds) return check();
        sleepSeconds(kPollIntervalSeconds);
    }
    return true;
}

void fail(const std::string& what) { throw std::runtime_error(what); }

}  // namespace e2e
