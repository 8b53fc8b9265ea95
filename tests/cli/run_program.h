// Runs a program with arguments and optional standard input, and collects what it printed and
// its exit status, for tests that drive a command-line program as a user would.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace rumbalis::testing {

struct ProgramResult {
  int ExitStatus = -1;  // the exit code, or 128 + signal number when a signal ended it
  std::string Out;      // standard output
  std::string Err;      // standard error
};

ProgramResult RunProgram(const std::string& program, const std::vector<std::string>& arguments,
                         const std::string& input = {});

// How the program's standard streams are set up, for runs that test a hostile environment.
struct ProgramSetup {
  std::string Input;       // standard input
  std::string OutputPath;  // when set, standard output is this file, opened for writing
  // Standard output is closed, as by a reader that went away, once this much has been read.
  std::size_t OutputLimit = static_cast<std::size_t>(-1);
  bool SigpipeIgnored = false;  // the program starts with SIGPIPE ignored instead of default
};

ProgramResult RunProgram(const std::string& program, const std::vector<std::string>& arguments,
                         const ProgramSetup& setup);

}  // namespace rumbalis::testing
