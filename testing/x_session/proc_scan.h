#pragma once
// The machine's processes as /proc shows them.

#include <sys/types.h>

#include <string>
#include <vector>

namespace e2e {

// Every process id in /proc.
std::vector<pid_t> allPids();
// Whether a process is still running (not a zombie).
bool isAlive(pid_t pid);
// The parent's pid, or -1 once the process is gone.
pid_t parentOf(pid_t pid);
// The program and its arguments.
std::vector<std::string> commandLineOf(pid_t pid);

}  // namespace e2e
