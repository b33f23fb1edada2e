#include "smoke_report.h"

#include <cstdio>
#include <sstream>
#include <string>
#include <utility>

namespace e2e {
namespace {

// Each check's test (the part of its name before a case's "/") and the
// table's column it fills.
constexpr std::pair<const char*, const char*> kColumns[] = {
    {"EveryGamesWindowAppears", "starting"},
    {"ItsWindowAppears", "appears"},
    {"AKeyReachesIt", "key"},
    {"TheDesktopsCloseEndsIt", "close"},
    {"F11FillsTheMonitorAndF11AgainPutsItBack", "f11"},
    {"OverFullscreenTheyShowAboveTheGameAndAreAnswered", "box"},
    {"AtDoubleDpiItIsTwiceTheFrameInSharpBlocks", "dpi"},
    {"UnderWineItsFirstFrameIsTheLinuxOne", "frames"},
    {"InstallsSilentlyItsGameDrawsAndItsUninstallerLeavesNoFile", "installer"},
};

// A name without "/" is kept whole, and a check that kColumns does not list goes by its own name.
std::string columnOf(const ::testing::TestInfo& test) {
    const std::string name = test.name();
    std::string check = name.substr(0, name.find('/'));
    for (const auto& [testName, column] : kColumns)
        if (check == testName) return column;
    return check;
}

// The first finding of that kind, its lines joined into one.
std::string firstMessage(const ::testing::TestResult& result, bool skipped) {
    for (int i = 0; i < result.total_part_count(); ++i) {
        const ::testing::TestPartResult& part = result.GetTestPartResult(i);
        if (part.skipped() != skipped) continue;
        std::istringstream lines(part.message());
        std::string joined;
        for (std::string line; std::getline(lines, line);) {
            // A line of spaces alone is erased whole (npos) and then dropped; "a", "  b" becomes
            // "a; b".
            line.erase(0, line.find_first_not_of(' '));
            if (!line.empty()) joined += (joined.empty() ? "" : "; ") + line;
        }
        return joined;
    }
    return {};
}

}  // namespace

void SmokeReport::OnTestEnd(const ::testing::TestInfo& test) {
    const ::testing::TestResult& result = *test.result();
    const std::string what = test.value_param() != nullptr ? test.value_param() : "every game";
    std::string verdict = "ok";
    std::string why;
    // Failure is asked first, so a test that both failed and skipped counts as FAIL.
    if (result.Failed()) {
        verdict = "FAIL";
        why = firstMessage(result, false);
    } else if (result.Skipped()) {
        verdict = "n/a";
        why = firstMessage(result, true);
    }
    std::printf("desktop_smoke: %s %s: %s%s%s\n", columnOf(test).c_str(), verdict.c_str(), what.c_str(),
                why.empty() ? "" : ": ", why.c_str());
    // Flushed per test, so the lines so far survive a later crash.
    std::fflush(stdout);
}

}  // namespace e2e
