// Runs a program with arguments and optional standard input, and collects what it printed and
// its exit status, for tests that drive a command-line program as a user would.
#pragma once

#include <string>
#include <vector>

namespace rumbalis::testing {

struct ProgramResult {
  int exitStatus = -1;  // the exit code, or 128 + signal number when a signal ended it
  std::string out;      // standard output
  std::string err;      // standard error
};

ProgramResult RunProgram(const std::string& program, const std::vector<std::string>& arguments,
                         const std::string& input = {});

}  // namespace rumbalis::testing
