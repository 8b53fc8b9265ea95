// A route file that rumbalis-cli refuses, for tables of cases: one message with its place on
// standard error, exit status 2, and nothing on standard output.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "tests/cli/cli_program.h"
#include "tests/same_text.h"

namespace rumbalis::testing {

struct RefusedRoute {
  std::string Label;
  std::string Document;
  std::string Message;  // what standard error says, after "rumbalis-cli: "
};

inline void PrintTo(const RefusedRoute& c, std::ostream* os) {
  *os << c.Label;
}

// Reads the document as a route from standard input.
inline void ExpectRefused(const RefusedRoute& c) {
  const ProgramResult result = RunCliProgram({"--route"}, c.Document);
  EXPECT_EQ(result.ExitStatus, 2);
  EXPECT_TRUE(testing_support::SameText(result.Out, ""));
  EXPECT_TRUE(testing_support::SameText(result.Err, "rumbalis-cli: " + c.Message + "\n"));
}

}  // namespace rumbalis::testing
