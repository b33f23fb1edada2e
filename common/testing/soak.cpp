#include "soak.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <vector>

namespace e2e {

long residentKib(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
    return -1;
}

::testing::AssertionResult residentStayedFlat(long startKib, long endKib) {
    constexpr long kGrowthMarginKib = 1024;
    std::printf("resident size: %ld KiB after start-up, %ld KiB at the end\n", startKib, endKib);
    if (startKib > 0 && endKib > 0 && endKib <= startKib + kGrowthMarginKib) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "resident size grew from " << startKib << " KiB to " << endKib << " KiB";
}

double soakSeconds(double fallback) {
    const char* value = std::getenv("SOAK_SECONDS");
    return value != nullptr ? std::strtod(value, nullptr) : fallback;
}

std::vector<std::string> memcheckPrefix(const std::string& logPath) {
    // Fair scheduling: the games poll keys in tight loops, which would otherwise
    // starve Allegro's input thread under memcheck's one-thread-at-a-time lock.
    return {"valgrind", "--tool=memcheck", "--fair-sched=yes", "--leak-check=full", "--log-file=" + logPath};
}

namespace {

std::string trimmed(const std::string& text) {
    size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? "" : text.substr(first);
}

// Reads one record of the log: a run of lines up to an empty one.
void readRecord(const std::vector<std::string>& record, MemcheckFindings& findings) {
    if (record.empty()) return;
    const std::string& headline = record.front();
    bool counted = false;
    if (std::regex_search(headline, std::regex("^Invalid (read|write|free)"))) {
        ++findings.invalidAccesses;
        counted = true;
    }
    if (headline.find("are definitely lost in loss record") != std::string::npos) {
        // The allocator's line comes first in the stack, the line that called it next.
        for (size_t i = 1; i + 1 < record.size(); ++i) {
            if (trimmed(record[i]).rfind("at 0x", 0) != 0) continue;
            if (std::regex_search(record[i + 1], std::regex(R"(\([A-Za-z0-9_]+\.(cpp|h):[0-9]+\))"))) {
                ++findings.ourDefiniteLeaks;
                counted = true;
            }
            break;
        }
    }
    if (counted)
        for (const std::string& line : record) findings.details += line + "\n";
}

}  // namespace

MemcheckFindings readMemcheckLog(const std::string& logPath) {
    std::ifstream file(logPath);
    MemcheckFindings findings;
    const std::regex prefix("^==[0-9]+== ?");
    std::vector<std::string> record;
    std::string line;
    while (std::getline(file, line)) {
        std::string text = std::regex_replace(line, prefix, "");
        if (text.rfind("ERROR SUMMARY:", 0) == 0) findings.complete = true;
        if (text.empty()) {
            readRecord(record, findings);
            record.clear();
        } else {
            record.push_back(text);
        }
    }
    readRecord(record, findings);
    return findings;
}

}  // namespace e2e
