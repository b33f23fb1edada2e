#include "child_process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string_view>

namespace e2e {

void endWithParent() { prctl(PR_SET_PDEATHSIG, SIGKILL); }

void redirectToDevNull(int openFlags, std::initializer_list<int> descriptors) {
    const int devNull = open("/dev/null", openFlags);
    if (devNull < 0) {
        // Only async-signal-safe calls between fork and exec: a fixed text and write.
        constexpr std::string_view kCannotOpen = "harness: cannot open /dev/null for the child\n";
        [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, kCannotOpen.data(), kCannotOpen.size());
        _exit(kChildNotStarted);
    }
    bool keep = false;
    for (int descriptor : descriptors) {
        dup2(devNull, descriptor);
        keep = keep || descriptor == devNull;
    }
    if (!keep) close(devNull);
}

void killAndReap(pid_t pid, int signal) {
    kill(pid, signal);
    waitpid(pid, nullptr, 0);
}

void execArguments(std::vector<std::string>& arguments) {
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    execvp(argv[0], argv.data());
    _exit(kChildNotStarted);
}

}  // namespace e2e
