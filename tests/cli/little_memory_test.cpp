// rumbalis-cli with little memory, as under `ulimit -v`: a long list that cannot have its
// helper thread is made by one thread, with the same bytes; memory that runs out ends the
// program with one message and exit status 4, never an abort; route files whose reading
// could grow with them (points that wait for their name, deep nesting) stay small.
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

// A Placemark's points that come before its name wait for it in the memory of a few: a line
// of 300,000 points (5 MB) read in less memory than 100 bytes a point would take.
TEST_F(LittleMemoryTest, PointsBeforeTheirNameTakeLittleMemory) {
  std::string kml = "<kml><Placemark><LineString><coordinates>";
  for (int i = 0; i < 300000; ++i) kml += "0.00" + std::to_string(i % 1000) + ",0.01 ";
  const RouteFile route(kml + "</coordinates></LineString><name>Late</name></Placemark></kml>");
  const ProgramResult result = CliWithMemory(12000, {"--route", route.Path()});
  EXPECT_EQ(result.ExitStatus, 0) << result.Err;
  EXPECT_TRUE(result.Out.starts_with("Marker ( ")) << result.Out.substr(0, 100);
}

// XML nested two million elements deep (expat would keep each open one) is refused as it
// grows, before it costs memory.
TEST_F(LittleMemoryTest, DeepXmlIsRefusedBeforeItCostsMemory) {
  std::string kml = "<kml>";
  for (int i = 0; i < 2000000; ++i) kml += "<a>";
  const RouteFile route(kml);
  const ProgramResult result = CliWithMemory(12000, {"--route", route.Path()});
  EXPECT_EQ(result.ExitStatus, 2);
  EXPECT_EQ(result.Err,
            "rumbalis-cli: line 1, column 3003: XML nested more than 1000 elements deep: no GPX "
            "or KML document comes near\n");
}

}  // namespace
