#pragma once
// Helpers for long runs of the real programs: how long to run, how much
// memory a process holds, and a seed that a failing run can be replayed with.

#include <sys/types.h>

#include <string>
#include <vector>

namespace e2e {

// Resident set size of a running process in KiB, or -1 when it has gone.
long residentKib(pid_t pid);

// Seconds of random play: SOAK_SECONDS from the environment, or the fallback.
double soakSeconds(double fallback);

// The valgrind command prefix for a memcheck run that logs to logPath.
std::vector<std::string> memcheckPrefix(const std::string& logPath);

// Counts of what memcheck found, read from its log.
struct MemcheckFindings {
    int errors = -1;            // from the ERROR SUMMARY line; -1 when missing
    long definitelyLostBytes = -1;
};
MemcheckFindings readMemcheckLog(const std::string& logPath);

}  // namespace e2e
