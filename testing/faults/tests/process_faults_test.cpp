// The fault group's verdicts, on a stand-in game (fault_target.cpp): one that
// ends as a game must passes, and one that ends wrongly fails for each fault
// that it meets wrongly, and for that reason.

#include "process_faults.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <csignal>
#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace {

constexpr const char* kTargetName = "fault_target";

struct FlawCase {
    const char* name;
    std::string flaw;                   // FAULT_TARGET_FLAW, "" for none
    std::vector<std::string> failures;  // what each failure says, in the runs' order
};

void PrintTo(const FlawCase& target, std::ostream* out) { *out << target.name; }

class FaultGroupVerdict : public ::testing::TestWithParam<FlawCase> {};

TEST_P(FaultGroupVerdict, FailsExactlyTheFaultsMetWrongly) {
    e2e::GameProcess::Options options;
    if (!GetParam().flaw.empty()) options.extraEnvironment = {"FAULT_TARGET_FLAW=" + GetParam().flaw};
    e2e::FaultGroup group(FAULT_TARGET, options);
    for (e2e::FaultRun& run : group) ASSERT_NO_FATAL_FAILURE(e2e::showFirstFrame(run, kTargetName));

    ::testing::TestPartResultArray verdicts;
    {
        ::testing::ScopedFakeTestPartResultReporter intercept(
            ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &verdicts);
        group.expectEachFaultToEndTheGame(kTargetName);
    }
    ASSERT_EQ(static_cast<size_t>(verdicts.size()), GetParam().failures.size());
    for (int i = 0; i < verdicts.size(); ++i) {
        const std::string message = verdicts.GetTestPartResult(i).message();
        EXPECT_NE(message.find(GetParam().failures[i]), std::string::npos) << message;
    }
}

// The signal each run meets is the one its fault is named after, as the
// stand-in heard it.
TEST(FaultGroup, SendsEachRunTheSignalItsFaultNames) {
    const std::map<e2e::Fault, int> kSignals = {{e2e::Fault::Interrupt, SIGINT},
                                                {e2e::Fault::Terminate, SIGTERM},
                                                {e2e::Fault::HangUp, SIGHUP},
                                                {e2e::Fault::Quit, SIGQUIT}};
    e2e::FaultGroup group(FAULT_TARGET);
    for (e2e::FaultRun& run : group) ASSERT_NO_FATAL_FAILURE(e2e::showFirstFrame(run, kTargetName));
    group.expectEachFaultToEndTheGame(kTargetName);
    for (e2e::FaultRun& run : group) {
        if (run.fault == e2e::Fault::ServerKilled) continue;
        const int signal = kSignals.at(run.fault);
        const std::string line =
            std::string(kTargetName) + ": signal " + (signal < 10 ? "0" : "") + std::to_string(signal) + "\n";
        EXPECT_EQ(run.game->output(), line);
    }
}

INSTANTIATE_TEST_SUITE_P(Targets, FaultGroupVerdict,
                         ::testing::Values(FlawCase{"endsAsAGameMust", "", {}},
                                           FlawCase{"exitsOnSignals",
                                                    "exitsOnSignals",
                                                    {"SIGINT: exited with status 0", "SIGTERM: exited with status 0",
                                                     "SIGHUP: exited with status 0", "SIGQUIT: exited with status 0"}},
                                           FlawCase{
                                               "leavesAChild",
                                               "leavesAChild",
                                               {"X server killed: its last process ended",
                                                "SIGINT: its last process ended", "SIGTERM: its last process ended",
                                                "SIGHUP: its last process ended", "SIGQUIT: its last process ended"}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
