// RunProgram itself: whatever a program does with its input and its two outputs, the run ends
// and every byte arrives.
#include "tests/cli/run_program.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/same_text.h"

namespace {

using rumbalis::testing::ProgramResult;
using rumbalis::testing::RunProgram;
using rumbalis::testing_support::SameText;

// Megabytes in a pattern whose period (251) is prime to every pipe and buffer size, so that a
// piece lost, repeated or swapped shows.
std::string Megabytes(std::size_t count) {
  std::string text(count << 20, '\0');
  for (std::size_t i = 0; i < text.size(); ++i) text[i] = static_cast<char>(i % 251);
  return text;
}

ProgramResult Shell(const std::string& command, const std::string& input) {
  return RunProgram("/bin/sh", {"-c", command}, input);
}

// Each writes what it reads as it reads it, far more than a pipe holds, while more input is
// waiting: the run must take its outputs while it feeds it.
TEST(RunProgramTest, AProgramThatWritesAsItReadsGetsAllItsInput) {
  const std::string input = Megabytes(8);

  const ProgramResult to_errors = Shell("cat >&2", input);
  EXPECT_EQ(to_errors.ExitStatus, 0);
  EXPECT_TRUE(SameText(to_errors.Out, ""));
  EXPECT_TRUE(SameText(to_errors.Err, input));

  const ProgramResult to_both = Shell("tee /dev/stderr", input);
  EXPECT_EQ(to_both.ExitStatus, 0);
  EXPECT_TRUE(SameText(to_both.Out, input));
  EXPECT_TRUE(SameText(to_both.Err, input));
}

// A program that stops reading part-way: the rest of the input has nowhere to go.
TEST(RunProgramTest, AProgramThatStopsReadingEndsTheRunWithItsStatus) {
  const std::string input = Megabytes(8);
  const ProgramResult result = Shell("head -c 100000 >&2; exit 3", input);
  EXPECT_EQ(result.ExitStatus, 3);
  EXPECT_TRUE(SameText(result.Err, input.substr(0, 100000)));
}

}  // namespace
