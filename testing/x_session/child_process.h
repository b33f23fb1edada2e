#pragma once
// What every process the harness starts shares: it goes with the test, and
// the test reaps it.

#include <sys/types.h>

namespace e2e {

// In a child before exec: a test process that dies without running its
// destructors (a sanitizer halting it, say) takes the child with it.
void endWithParent();

void killAndReap(pid_t pid, int signal);

}  // namespace e2e
