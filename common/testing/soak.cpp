/*
 * Supports long random runs and memcheck sessions of the games. A SoakRun fixes the seed and the
 * deadline, holdRandomKeys draws from its generator, and two residentKib readings go to
 * residentStayedFlat for the verdict. A memcheck session runs the game under valgrind, waits for
 * it to end, and only then splits the log into records and counts them. SOAK_SECONDS overrides the
 * time that the caller asks for.
 */
#include "soak.h"

#include "soak_seed.h"

#include <X11/keysym.h>
#include <unistd.h>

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
    // A zombie's status file has no VmRSS line, so a process that ended but was not reaped gives
    // -1 as well.
    return -1;
}

// Members are initialised in the order the class declares them, so seed_ must stay declared before
// trace_ and player_, which read it.
SoakRun::SoakRun(double fallbackSeconds)
    : seed_(soakSeed()),
      trace_(__FILE__, __LINE__, "SOAK_SEED=" + std::to_string(seed_)),
      player_(seed_),
      deadline_(std::chrono::steady_clock::now() + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                                        std::chrono::duration<double>(soakSeconds(fallbackSeconds)))) {
    std::printf("SOAK_SEED=%u\n", seed_);
}

void holdRandomKeys(Display* display, std::mt19937& player, const std::vector<unsigned long>& keysyms,
                    double maxHoldSeconds) {
    constexpr double kShortestHoldSeconds = 0.05;
    // Must come out above zero, because it is the divisor of a remainder below: maxHoldSeconds has
    // to be at least 0.001. With 0.4 the spread is 400, the remainder 0 to 399, and the hold 0.05
    // to 0.449 seconds.
    const unsigned holdSpreadMs = static_cast<unsigned>(maxHoldSeconds * 1000);
    std::vector<unsigned long> held;
    for (unsigned long keysym : keysyms)
        if (player() % 2 == 0) held.push_back(keysym);
    for (unsigned long keysym : held) keyDown(display, keysym);
    sleepSeconds(kShortestHoldSeconds + (player() % holdSpreadMs) / 1000.0);
    for (unsigned long keysym : held) keyUp(display, keysym);
}

::testing::AssertionResult residentStayedFlat(long startKib, long endKib) {
    constexpr long kGrowthMarginKib = 1024;
    std::printf("resident size: %ld KiB after start-up, %ld KiB at the end\n", startKib, endKib);
    // A reading of -1 fails the check, so a game that died cannot pass as flat. From 20000 KiB, an
    // end of 21024 still passes and 21025 does not; shrinking passes.
    if (startKib > 0 && endKib > 0 && endKib <= startKib + kGrowthMarginKib) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "resident size grew from " << startKib << " KiB to " << endKib << " KiB";
}

double soakSeconds(double fallback) {
    const char* value = std::getenv("SOAK_SECONDS");
    // Text that strtod cannot read counts as 0 seconds, not as the fallback.
    return value != nullptr ? std::strtod(value, nullptr) : fallback;
}

namespace {

std::string trimmed(const std::string& text) {
    size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? "" : text.substr(first);
}

// Reads one record of the log: a run of lines up to an empty one.
void readRecord(const std::vector<std::string>& record, MemcheckFindings& findings) {
    // Two empty lines in a row, or an empty line at the end of the log, lead here with nothing
    // collected.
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
            // Looks for the top of the allocation stack, such as "at 0x4C2: malloc (in ...)". The
            // line after it must end in a plain source position like "(game.cpp:12)" for the leak
            // to count.
            if (trimmed(record[i]).rfind("at 0x", 0) != 0) continue;
            if (std::regex_search(record[i + 1], std::regex(R"(\([A-Za-z0-9_]+\.(cpp|h):[0-9]+\))"))) {
                ++findings.ourDefiniteLeaks;
                counted = true;
            }
            // Only the first stack decides, so a record adds one leak at most.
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
        // Memcheck's separator lines, such as "==12== ", become empty here, and that is what ends
        // a record.
        std::string text = std::regex_replace(line, prefix, "");
        if (text.rfind("ERROR SUMMARY:", 0) == 0) findings.complete = true;
        if (text.empty()) {
            readRecord(record, findings);
            record.clear();
        } else {
            record.push_back(text);
        }
    }
    // The last record may have no empty line after it.
    readRecord(record, findings);
    return findings;
}

void expectCleanMemcheckSession(const std::string& program,
                                const std::function<Window(GameProcess&)>& start,
                                const std::function<void(Display*, Window)>& play) {
    constexpr double kExitSeconds = 60.0;
    // The pid keeps test processes that run side by side from writing to the same log.
    const std::string log = ::testing::TempDir() + "memcheck-" + std::to_string(getpid()) + ".log";
    // Fair scheduling: the games poll keys in tight loops, which would otherwise
    // starve Allegro's input thread under memcheck's one-thread-at-a-time lock.
    const GameProcess::Options underMemcheck{
        .extraEnvironment = {},
        .commandPrefix = {"valgrind", "--tool=memcheck", "--fair-sched=yes", "--leak-check=full",
                          "--log-file=" + log}};
    XServer server;
    Display* display = server.connection();
    {
        // The inner scope ends before the log is read, so a game that outlasted kExitSeconds has
        // been killed by its destructor and writes no more.
        GameProcess game(program, &server, underMemcheck);
        Window window = start(game);
        play(display, window);
        // Key events go to the focused window, and play may have left the focus elsewhere.
        focus(display, window);
        // Held until the end: memcheck runs one thread at a time, and a short
        // press can come and go between two looks at the key.
        keyDown(display, XK_Escape);
        EXPECT_TRUE(exitsCleanly(game, kExitSeconds));
        keyUp(display, XK_Escape);
    }
    MemcheckFindings findings = readMemcheckLog(log);
    EXPECT_TRUE(findings.complete) << "see " << log;
    EXPECT_EQ(findings.invalidAccesses, 0) << findings.details;
    EXPECT_EQ(findings.ourDefiniteLeaks, 0) << findings.details;
}

}  // namespace e2e
