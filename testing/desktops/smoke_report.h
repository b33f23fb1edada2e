#pragma once
// The smoke checks' results as scripts/check-desktops reads them: one line
// per check and case on standard output,
//   desktop_smoke: COLUMN ok|FAIL|n/a: WHAT
// where COLUMN is the table's column the check fills (its test's name in
// kColumns) and WHAT names the game and, for FAIL and n/a, why.

#include <gtest/gtest.h>

namespace e2e {

class SmokeReport : public ::testing::EmptyTestEventListener {
public:
    void OnTestEnd(const ::testing::TestInfo& test) override;
};

}  // namespace e2e
