#include "proc_scan.h"

#include <dirent.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace e2e {
namespace {

// The line of /proc/PID/stat, empty once the process is gone.
std::string statLine(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    std::getline(stat, line);
    return line;
}

// The fields after the command name, which may hold spaces; these are plain.
std::string fieldsAfterName(const std::string& statLine) { return statLine.substr(statLine.rfind(')') + 2); }

}  // namespace

std::vector<pid_t> allPids() {
    std::vector<pid_t> pids;
    DIR* proc = opendir("/proc");
    if (proc == nullptr) return pids;
    while (dirent* entry = readdir(proc)) {
        char* end = nullptr;
        long pid = std::strtol(entry->d_name, &end, 10);
        if (*end == '\0' && pid > 0) pids.push_back(static_cast<pid_t>(pid));
    }
    closedir(proc);
    return pids;
}

bool isAlive(pid_t pid) {
    // A zombie still answers kill(0); its state letter tells.
    std::string line = statLine(pid);
    return !line.empty() && fieldsAfterName(line)[0] != 'Z';
}

pid_t parentOf(pid_t pid) {
    std::string line = statLine(pid);
    if (line.empty()) return -1;
    std::istringstream rest(fieldsAfterName(line));
    char state;
    pid_t parent = -1;
    rest >> state >> parent;
    return parent;
}

std::vector<std::string> commandLineOf(pid_t pid) {
    std::ifstream file("/proc/" + std::to_string(pid) + "/cmdline", std::ios::binary);
    std::vector<std::string> args;
    std::string arg;
    while (std::getline(file, arg, '\0')) args.push_back(arg);
    return args;
}

}  // namespace e2e
