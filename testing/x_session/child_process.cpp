/*
 * Ties a child's life to its parent's and ends a child without leaving a zombie.
 */
#include "child_process.h"

#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>

namespace e2e {

void endWithParent() { prctl(PR_SET_PDEATHSIG, SIGKILL); }

void killAndReap(pid_t pid, int signal) {
    kill(pid, signal);
    waitpid(pid, nullptr, 0);
}

}  // namespace e2e
