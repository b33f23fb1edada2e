#include "site_server.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "child_process.h"
#include "waiting.h"

namespace e2e {

bool webSiteGiven() { return std::getenv("E2E_WEB_SITE") != nullptr; }

SiteServer::SiteServer(Isolation isolation) {
    const char* site = std::getenv("E2E_WEB_SITE");
    if (site == nullptr) fail("no site to serve: E2E_WEB_SITE names the one scripts/build-web leaves");
    std::vector<std::string> arguments = {SERVE_WEB, site};
    if (isolation == Isolation::NotSent) arguments.emplace_back("--without-isolation");
    int address[2];
    if (pipe2(address, O_CLOEXEC) != 0) fail("pipe failed");
    pid_ = fork();
    if (pid_ < 0) fail("fork failed");
    if (pid_ == 0) {
        endWithParent();
        dup2(address[1], STDOUT_FILENO);
        execArguments(arguments);
    }
    close(address[1]);
    // Its first line is the address it serves.
    FILE* said = fdopen(address[0], "r");
    char line[256] = {};
    const bool answered = said != nullptr && std::fgets(line, sizeof line, said) != nullptr;
    if (said != nullptr) std::fclose(said);
    root_ = line;
    while (!root_.empty() && root_.back() == '\n') root_.pop_back();
    if (!answered || !root_.starts_with("http://127.0.0.1:")) fail("scripts/serve-web did not start: " + root_);
}

SiteServer::~SiteServer() { killAndReap(pid_, SIGKILL); }

}  // namespace e2e
