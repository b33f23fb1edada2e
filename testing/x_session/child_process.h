#pragma once
// What every process the harness starts shares: it goes with the test, and
// the test reaps it.

#include <sys/types.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace e2e {

// A child's status when it could not be set up or its program not started.
constexpr int kChildNotStarted = 127;

// In a child before exec: a test process that dies without running its
// destructors (a sanitizer halting it, say) takes the child with it.
void endWithParent();

// In a child before exec: the descriptors named read from or write to
// /dev/null (opened with openFlags). Where it cannot be opened, the child says
// so on its standard error and ends with kChildNotStarted.
void redirectToDevNull(int openFlags, std::initializer_list<int> descriptors);

void killAndReap(pid_t pid, int signal);

// In a child: runs the program the first argument names, found on PATH,
// with the rest; where it cannot, ends with kChildNotStarted.
[[noreturn]] void execArguments(std::vector<std::string>& arguments);

}  // namespace e2e
