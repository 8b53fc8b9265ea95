// How the tests start rumbalis-cli. By default, the program built with them, through the
// build's emulator when it was built for another processor (qemu-user). The environment may
// name another build instead: RUMBALIS_CLI, the program; RUMBALIS_CLI_LAUNCHER, a program that
// runs it (wine, for the Windows build); RUMBALIS_CLI_SYSTEM, the system it was built for, in
// CMake's words (Linux, Windows), for the few cases that cannot hold on every system.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/cli/run_program.h"

namespace rumbalis::testing {

// The program and the arguments that come before rumbalis-cli's own.
std::vector<std::string> CliCommand();

bool CliRunsOnWindows();

ProgramResult RunCliProgram(const std::vector<std::string>& arguments,
                            const ProgramSetup& setup = {});
ProgramResult RunCliProgram(const std::vector<std::string>& arguments, const std::string& input);

}  // namespace rumbalis::testing

// Skips the running test, saying why, when rumbalis-cli runs on Windows.
#define RUMBALIS_SKIP_ON_WINDOWS(reason) \
  if (::rumbalis::testing::CliRunsOnWindows()) GTEST_SKIP() << (reason)
