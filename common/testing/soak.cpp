#include "soak.h"

#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>

namespace e2e {

long residentKib(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
    return -1;
}

double soakSeconds(double fallback) {
    const char* value = std::getenv("SOAK_SECONDS");
    return value != nullptr ? std::strtod(value, nullptr) : fallback;
}

std::vector<std::string> memcheckPrefix(const std::string& logPath) {
    return {"valgrind", "--tool=memcheck", "--leak-check=full", "--log-file=" + logPath};
}

MemcheckFindings readMemcheckLog(const std::string& logPath) {
    std::ifstream file(logPath);
    std::stringstream text;
    text << file.rdbuf();
    std::string log = text.str();
    MemcheckFindings findings;
    std::smatch match;
    if (std::regex_search(log, match, std::regex(R"(ERROR SUMMARY: ([0-9,]+) errors)")))
        findings.errors = std::stoi(std::regex_replace(match[1].str(), std::regex(","), ""));
    if (std::regex_search(log, match, std::regex(R"(definitely lost: ([0-9,]+) bytes)")))
        findings.definitelyLostBytes = std::stol(std::regex_replace(match[1].str(), std::regex(","), ""));
    else if (log.find("All heap blocks were freed") != std::string::npos ||
             log.find("definitely lost") == std::string::npos)
        findings.definitelyLostBytes = 0;
    return findings;
}

}  // namespace e2e
