// rumbalis-cli --route: a route file's segments, chained as Next segment chains them.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "tests/cli/cli_program.h"
#include "tests/cli/route_file.h"
#include "tests/cli/run_program.h"
#include "tests/same_text.h"

namespace {

using rumbalis::testing::ProgramResult;
using rumbalis::testing::RouteFile;
using rumbalis::testing::RunCliProgram;
using rumbalis::testing_support::Abridged;
using rumbalis::testing_support::SameText;

ProgramResult Cli(const std::vector<std::string>& arguments, const std::string& input = {}) {
  return RunCliProgram(arguments, input);
}

struct Waypoint {
  std::string Lon, Lat, Name;
};

// Blanks and tabs between the fields, comments, blank lines, a carriage return before a line
// feed, names with inner and trailing blanks and digits, and coordinate texts that are not
// plain numbers ("-58.48,9" counts as -58.48): each must reach the segments exactly as written.
const char kRoute[] =
    "# a route with every kind of line\n"
    "-58.5 -34.6 Start\n"
    "\n"
    "  -58.49\t-34.595   Hito  2 \r\n"
    "   # an indented comment\n"
    "-58.48 -34.59\n"
    "\t \n"
    "-58.48,9 -34.5850 P\"q, r\n"
    "-58.47 -34.58 last";
const std::vector<Waypoint> kWaypoints = {{"-58.5", "-34.6", "Start"},
                                          {"-58.49", "-34.595", "Hito  2 "},
                                          {"-58.48", "-34.59", ""},
                                          {"-58.48,9", "-34.5850", "P\"q, r"},
                                          {"-58.47", "-34.58", "last"}};

// What separate single-segment runs give, one per consecutive pair of waypoints, in order.
std::string SeparateRuns(const std::vector<std::string>& options) {
  std::string out;
  for (std::size_t k = 0; k + 1 < kWaypoints.size(); ++k) {
    std::vector<std::string> arguments = options;
    arguments.insert(arguments.end(),
                     {"--", kWaypoints[k].Lon, kWaypoints[k].Lat, kWaypoints[k + 1].Lon,
                      kWaypoints[k + 1].Lat, kWaypoints[k + 1].Name});
    const ProgramResult single = Cli(arguments);
    EXPECT_EQ(single.ExitStatus, 0);
    out += single.Out;
  }
  return out;
}

class RouteChainingTest : public ::testing::TestWithParam<std::vector<std::string>> {};

TEST_P(RouteChainingTest, GivesTheSegmentsOfSeparateRunsInOrder) {
  const std::vector<std::string> options = GetParam();
  const std::string expected = SeparateRuns(options);
  ASSERT_NE(expected.find("Hito  2 1 2 )"), std::string::npos);  // the route has markers

  const RouteFile file(kRoute);
  std::vector<std::string> from_file = options;
  from_file.insert(from_file.end(), {"--route", file.Path()});
  const ProgramResult result = Cli(from_file);
  EXPECT_EQ(result.ExitStatus, 0);
  EXPECT_TRUE(SameText(result.Err, ""));
  EXPECT_TRUE(SameText(result.Out, expected));

  // Standard input from a pipe takes the other path (a temporary copy): the same result.
  std::vector<std::string> from_pipe = options;
  from_pipe.insert(from_pipe.end(), {"--route", "-"});
  EXPECT_TRUE(SameText(Cli(from_pipe, kRoute).Out, expected));
}

INSTANTIATE_TEST_SUITE_P(Formats, RouteChainingTest,
                         ::testing::Values(std::vector<std::string>{"--summary"},
                                           std::vector<std::string>{"--format", "json"}));

TEST(RouteTest, AFailingSegmentIsReportedWithItsLineAndTheRouteGoesOn) {
  const char route[] =
      "# line 1\n"
      "0 0 A\n"
      "0 0.009 B\n"
      "0 1e307 C\n"  // 0.009 to 1e307 overflows, and so does 1e307 to 0.018
      "0 0.018 D\n"
      "0 0.027 E\n";
  const ProgramResult lines = Cli({"--route"}, route);
  EXPECT_EQ(lines.ExitStatus, 1);
  EXPECT_TRUE(
      SameText(lines.Err, "line 4: Floating point overflow.\nline 5: Floating point overflow.\n"));
  EXPECT_TRUE(SameText(lines.Out,
                       "Marker ( 0.00000 0.00225 B1 2 )\nMarker ( 0.00000 0.00450 B2 2 )\n"
                       "Marker ( 0.00000 0.00675 B3 2 )\nMarker ( 0.00000 0.02025 E1 2 )\n"
                       "Marker ( 0.00000 0.02250 E2 2 )\nMarker ( 0.00000 0.02475 E3 2 )\n"));

  // In JSON Lines every segment has its object, the failing ones with their error.
  const ProgramResult json = Cli({"--route", "--format", "json"}, route);
  EXPECT_EQ(json.ExitStatus, 1);
  std::istringstream objects(json.Out);
  std::vector<nlohmann::json> parsed;
  for (std::string line; std::getline(objects, line);)
    parsed.push_back(nlohmann::json::parse(line));
  ASSERT_EQ(parsed.size(), 4u);
  EXPECT_EQ(parsed[0]["lines"].size(), 3u);
  EXPECT_EQ(parsed[1], nlohmann::json({{"error", "Floating point overflow"}}));
  EXPECT_EQ(parsed[2], nlohmann::json({{"error", "Floating point overflow"}}));
  EXPECT_EQ(parsed[3]["lines"][2], "Marker ( 0.00000 0.02475 E3 2 )");
}

// A bad line far into the route: had the route been calculated while it was read, thousands
// of marker lines would already be out.
std::string LongRouteWithBadLine(const std::string& bad_line) {
  std::string route;
  for (int i = 0; i < 3000; ++i) route += "0 " + std::to_string(i) + " P\n";
  return route + bad_line + "\n0 0 Q\n";
}

TEST(RouteTest, ALineWithASingleFieldIsAUsageErrorBeforeAnyOutput) {
  for (const std::string bad_line : {"12.5", "  12.5  \t", "-7\r"}) {
    const std::string route = LongRouteWithBadLine(bad_line);
    const RouteFile file(route);
    for (const ProgramResult& result : {Cli({"--route", file.Path()}), Cli({"--route"}, route)}) {
      EXPECT_EQ(result.ExitStatus, 2);
      EXPECT_TRUE(SameText(result.Out, ""));
      EXPECT_NE(result.Err.find("line 3001:"), std::string::npos) << Abridged(result.Err);
      EXPECT_NE(result.Err.find("Usage: rumbalis-cli"), std::string::npos);
    }
  }
}

// A route without a segment is an error that says what the route holds, in every format.
TEST(RouteTest, ARouteWithFewerThanTwoWaypointsIsRefused) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"", "the file is empty"},
      {" \n\t\r\n", "it holds no waypoint, only blank lines and comments"},
      {"# only a comment\n\n", "it holds no waypoint, only blank lines and comments"},
      {"\xEF\xBB\xBF# after a byte order mark\n",
       "it holds no waypoint, only blank lines and comments"},
      {"# a comment\n\n1 2 Alone\n", "its only point is at line 3"}};
  for (const auto& [route, what] : cases) {
    for (const char* format : {"lines", "svg"}) {
      const ProgramResult result = Cli({"--route", "--format", format}, route);
      EXPECT_EQ(result.ExitStatus, 2);
      EXPECT_TRUE(SameText(result.Out, ""));
      EXPECT_TRUE(SameText(result.Err, "rumbalis-cli: the route has no segment: " + what + "\n"));
    }
  }
}

// Windows' Notepad begins a UTF-8 file with a byte order mark: it is not part of the first
// longitude (which counted as 0).
TEST(RouteTest, AByteOrderMarkIsNotPartOfTheFirstLine) {
  const ProgramResult marked =
      Cli({"--route", "--summary"}, "\xEF\xBB\xBF-58.5 -34.6\n-58.49 -34.595 Hito\n");
  EXPECT_EQ(marked.ExitStatus, 0);
  EXPECT_TRUE(SameText(
      marked.Out, Cli({"--summary", "--", "-58.5", "-34.6", "-58.49", "-34.595", "Hito"}).Out));
}

TEST(RouteTest, ARouteThatCannotBeReadIsReported) {
  const ProgramResult result = Cli({"--route", "/nonexistent/route.txt"});
  EXPECT_EQ(result.ExitStatus, 2);
  EXPECT_TRUE(SameText(result.Out, ""));
  EXPECT_NE(result.Err.find("/nonexistent/route.txt: No such file or directory"),
            std::string::npos);
}

// A name longer than the reader's buffer arrives whole.
TEST(RouteTest, ALongNameIsKeptWhole) {
  const std::string name(100000, 'n');
  const ProgramResult result = Cli({"--route"}, "0 0\n0 0.0090 " + name + "\n");
  EXPECT_EQ(result.ExitStatus, 0);
  EXPECT_EQ(result.Out.substr(0, 26 + name.size() + 5),
            "Marker ( 0.00000 0.00225 " + name + "1 2 )\n");
}

}  // namespace
