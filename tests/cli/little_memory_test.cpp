// rumbalis-cli with little memory, as under `ulimit -v`: a long list that cannot have its
// helper thread is made by one thread, with the same bytes; memory that runs out ends the
// program with one message and exit status 4, never an abort.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/cli/route_file.h"
#include "tests/cli/run_program.h"
#include "tests/same_text.h"

namespace {

using rumbalis::testing::ProgramResult;
using rumbalis::testing::RouteFile;
using rumbalis::testing::RunProgram;
using rumbalis::testing_support::SameText;

// The program under a limit of its address space, in KiB.
ProgramResult CliWithMemory(int kib, const std::vector<std::string>& arguments) {
  std::vector<std::string> shell = {"-c", "ulimit -v " + std::to_string(kib) + " && exec \"$@\"",
                                    "sh", RUMBALIS_CLI};
  shell.insert(shell.end(), arguments.begin(), arguments.end());
  return RunProgram("/bin/sh", shell);
}

class LittleMemoryTest : public ::testing::Test {
 protected:
  void SetUp() override {
#if RUMBALIS_SANITIZED
    GTEST_SKIP() << "the sanitizers reserve far more address space than any limit here";
#endif
  }
};

// Too little room for a helper thread's stack: the list comes from one thread.
TEST_F(LittleMemoryTest, ALongListWithoutItsHelperThreadIsTheSame) {
  const ProgramResult unlimited = RunProgram(RUMBALIS_CLI, {"0", "0", "0", "360", "P"});
  for (const int kib : {6000, 8000, 10000}) {
    const ProgramResult limited = CliWithMemory(kib, {"0", "0", "0", "360", "P"});
    EXPECT_EQ(limited.ExitStatus, 0) << kib << " KiB: " << limited.Err;
    EXPECT_TRUE(SameText(limited.Out, unlimited.Out)) << kib << " KiB";
  }
}

// A route whose megabytes-long name cannot be held as it is listed.
TEST_F(LittleMemoryTest, MemoryThatRunsOutEndsWithOneMessage) {
  const RouteFile route("0 0\n0 1 " + std::string(5'000'000, 'N') + "\n");
  const ProgramResult result = CliWithMemory(16000, {"--route", route.Path()});
  EXPECT_EQ(result.ExitStatus, 4);
  EXPECT_EQ(result.Err, "rumbalis-cli: out of memory\n");
}

}  // namespace
