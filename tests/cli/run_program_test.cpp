// RunProgram itself: whatever a program does with its input and its two outputs, the run ends
// and every byte arrives.
#include "tests/cli/run_program.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using rumbalis::testing::ProgramResult;
using rumbalis::testing::RunProgram;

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
  EXPECT_EQ(to_errors.Out, "");
  EXPECT_EQ(to_errors.Err.size(), input.size());
  EXPECT_TRUE(to_errors.Err == input) << "the bytes differ";

  const ProgramResult to_both = Shell("tee /dev/stderr", input);
  EXPECT_EQ(to_both.ExitStatus, 0);
  EXPECT_EQ(to_both.Out.size(), input.size());
  EXPECT_TRUE(to_both.Out == input) << "the bytes differ";
  EXPECT_EQ(to_both.Err.size(), input.size());
  EXPECT_TRUE(to_both.Err == input) << "the bytes differ";
}

// A program that stops reading part-way: the rest of the input has nowhere to go.
TEST(RunProgramTest, AProgramThatStopsReadingEndsTheRunWithItsStatus) {
  const ProgramResult result = Shell("head -c 100000 >&2; exit 3", Megabytes(8));
  EXPECT_EQ(result.ExitStatus, 3);
  EXPECT_EQ(result.Err.size(), 100000u);
}

}  // namespace
