/*
 * Turns a memcheck log into counts by cutting it into records at empty lines, once the ==pid==
 * prefix is off. Each record is judged by its first line, and the text of the records that count
 * is gathered in details. The final summary sets complete on its own, so a log that is missing or
 * cut short leaves it false.
 */
#include "memcheck_log.h"

#include <fstream>
#include <regex>
#include <vector>

namespace e2e {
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
            // The caller's frame must end in a source position such as (card_game.cpp:24); a
            // library frame reads (in /usr/lib/...) and does not match.
            if (std::regex_search(record[i + 1], std::regex(R"(\([A-Za-z0-9_]+\.(cpp|h):[0-9]+\))"))) {
                ++findings.ourDefiniteLeaks;
                counted = true;
            }
            // Only the first "at 0x" frame is judged, so our code further down the stack does not
            // make the leak ours.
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
    // Takes one space at most, so a bare "==7==" becomes the empty line that ends a record.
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
    // The last record may have no empty line after it; an empty one is ignored.
    readRecord(record, findings);
    return findings;
}

}  // namespace e2e
