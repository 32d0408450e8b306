#pragma once

#include "support/program.h"
#include "support/stage_test.h"

namespace tavin::test {

/// The fixture of tests that run the whole program. Link tavin_test_program and tavin_test_support.
/// An error that reached the event loop fails the test.
class ProgramTest : public testing::Test, public Program {
protected:
    using Program::Program;
    void TearDown() override { EXPECT_EQ(uncaughtErrors(), QStringList()); }
};

} // namespace tavin::test
