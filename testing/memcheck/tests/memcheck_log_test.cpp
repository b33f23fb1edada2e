/*
 * Checks the log reader on a small sample written to a temporary file, and on a path that cannot
 * be opened. The sample holds one invalid read and two definite leaks, of which one must count.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "memcheck_log.h"

namespace {

// A memcheck log cut down to the records that matter.
constexpr const char* kLog = R"(==7== Memcheck, a memory error detector
==7==
==7== Invalid read of size 4
==7==    at 0x10A1B2: Course::groundHeight() const (course.cpp:42)
==7==    by 0x10A2C3: main (main.cpp:30)
==7==
==7== 74 (16 direct, 58 indirect) bytes in 1 blocks are definitely lost in loss record 59 of 152
==7==    at 0x48465EF: calloc (in /usr/libexec/valgrind/vgpreload_memcheck-amd64-linux.so)
==7==    by 0x52C724E: ???
==7==    by 0x48E157E: install_sound (in /usr/lib/x86_64-linux-gnu/liballeg.so.4.4.3)
==7==    by 0x10A90A: startUp(StartupServices const&) (card_game_startup.cpp:81)
==7==
==7== 32 bytes in 1 blocks are definitely lost in loss record 60 of 152
==7==    at 0x4840F2F: operator new(unsigned long) (in /usr/libexec/valgrind/vgpreload_memcheck-amd64-linux.so)
==7==    by 0x10B00A: newGame() (card_game.cpp:24)
==7==    by 0x10A220: main (main.cpp:13)
==7==
==7== ERROR SUMMARY: 3 errors from 3 contexts (suppressed: 0 from 0)
)";

TEST(MemcheckLog, CountsInvalidAccessesAndOnlyTheLeaksOfOurOwnCode) {
    const std::string path = testing::TempDir() + "memcheck-sample-" + std::to_string(getpid()) + ".log";
    // The unnamed stream closes at the end of this statement, so the whole text is on disk before
    // it is read.
    std::ofstream(path) << kLog;
    e2e::MemcheckFindings findings = e2e::readMemcheckLog(path);
    std::remove(path.c_str());
    EXPECT_TRUE(findings.complete);
    EXPECT_EQ(findings.invalidAccesses, 1);
    EXPECT_EQ(findings.ourDefiniteLeaks, 1);
    EXPECT_NE(findings.details.find("card_game.cpp:24"), std::string::npos);
    EXPECT_EQ(findings.details.find("install_sound"), std::string::npos);
}

// No line is read, so the findings keep their defaults.
TEST(MemcheckLog, AMissingLogIsNotComplete) {
    EXPECT_FALSE(e2e::readMemcheckLog("/nonexistent/memcheck.log").complete);
}

}  // namespace
