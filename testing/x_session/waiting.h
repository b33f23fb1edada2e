#pragma once
// How the X session waits: the poll interval, the clock timeouts are read
// from, and the failure that ends a test whose world did not come about.

#include <chrono>
#include <functional>
#include <string>

namespace e2e {

// Often enough that a test sees a change soon, seldom enough to leave the
// machine to the game.
constexpr double kPollIntervalSeconds = 0.02;

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start);

void sleepSeconds(double seconds);

// Checks every kPollIntervalSeconds until the check holds or the time is up;
// returns the last check's answer.
bool waitUntil(const std::function<bool()>& check, double timeoutSeconds);

// Throws, so that the test fails and every process it started is ended.
[[noreturn]] void fail(const std::string& what);

}  // namespace e2e
