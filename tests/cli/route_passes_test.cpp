// rumbalis-cli --route parses a route file once: the points its check reads are kept for the
// calculation, in memory for a short route and in a temporary file for a long one, whether the
// route comes from a file or from standard input. A temporary file that cannot be made or
// cannot grow ends the run in the check, with one message and no output.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/cli/cli_program.h"
#include "tests/cli/route_file.h"
#include "tests/cli/run_program.h"
#include "tests/same_text.h"

namespace {

using rumbalis::testing::CliCommand;
using rumbalis::testing::ProgramResult;
using rumbalis::testing::RouteFile;
using rumbalis::testing::RunCliProgram;
using rumbalis::testing::RunProgram;
using rumbalis::testing_support::Abridged;
using rumbalis::testing_support::SameText;

struct Point {
  std::string Lon, Lat, Name;
};

// Steps of a hundredth of a degree, each giving a few markers, and long names, so that 3,000
// points keep some 300 KB: more than the points kept in memory (256 KiB).
std::vector<Point> LongRoute() {
  std::vector<Point> points;
  for (int i = 0; i < 3000; ++i) {
    const int lon = -5850 + i;  // hundredths of a degree, from -58.50 and -34.60
    const int lat = -3460 + i;
    points.push_back({std::to_string(lon / 100) + "." + std::to_string(-lon % 100 + 100).substr(1),
                      std::to_string(lat / 100) + "." + std::to_string(-lat % 100 + 100).substr(1),
                      "Hito " + std::to_string(i) + " " + std::string(80, 'a' + i % 26)});
  }
  return points;
}

std::string Gpx(const std::vector<Point>& points, std::size_t first, std::size_t end) {
  std::string gpx =
      "<?xml version=\"1.0\"?>\n<gpx version=\"1.1\" xmlns=\"http://www.topografix.com/GPX/1/1\">"
      "<trk><trkseg>\n";
  for (std::size_t i = first; i < end; ++i) {
    gpx += " <trkpt lat=\"" + points[i].Lat + "\" lon=\"" + points[i].Lon + "\"><name>" +
           points[i].Name + "</name><ele>20.5</ele></trkpt>\n";
  }
  return gpx + "</trkseg></trk></gpx>\n";
}

// The environment variable set for the run, and the shell's `ulimit` options.
ProgramResult CliWith(const std::string& shell_setup, const std::vector<std::string>& arguments,
                      const std::string& input = {}) {
  std::vector<std::string> shell = {"-c", shell_setup + " && exec \"$@\"", "sh"};
  for (const std::string& word : CliCommand()) shell.push_back(word);
  shell.insert(shell.end(), arguments.begin(), arguments.end());
  return RunProgram("/bin/sh", shell, input);
}

// The long route whole against its pieces run one by one, each short enough to stay in
// memory, each piece starting where the one before ended.
TEST(RoutePassesTest, ALongRouteKeptInATemporaryFileGivesWhatItsPiecesGive) {
  const std::vector<Point> points = LongRoute();
  std::string pieces;
  for (std::size_t first = 0; first + 1 < points.size(); first += 500) {
    const RouteFile piece(Gpx(points, first, std::min(first + 501, points.size())), ".gpx");
    const ProgramResult run = RunCliProgram({"--route", piece.Path()});
    ASSERT_EQ(run.ExitStatus, 0) << Abridged(run.Err);
    pieces += run.Out;
  }
  ASSERT_GT(pieces.size(), 100000u) << "the segments give markers";
  const std::string whole = Gpx(points, 0, points.size());
  const RouteFile file(whole, ".gpx");
  const ProgramResult from_file = RunCliProgram({"--route", file.Path()});
  EXPECT_EQ(from_file.ExitStatus, 0) << Abridged(from_file.Err);
  EXPECT_TRUE(SameText(from_file.Out, pieces));
  const ProgramResult from_input = RunCliProgram({"--route"}, whole);
  EXPECT_EQ(from_input.ExitStatus, 0) << Abridged(from_input.Err);
  EXPECT_TRUE(SameText(from_input.Out, pieces));
}

TEST(RoutePassesTest, AShortRouteNeedsNoTemporaryFile) {
  RUMBALIS_SKIP_ON_WINDOWS("Windows has no TMPDIR: its temporary folder is the system's");
  const std::string route = Gpx(LongRoute(), 0, 20);
  const ProgramResult expected = RunCliProgram({"--route"}, route);
  ASSERT_EQ(expected.ExitStatus, 0);
  const ProgramResult result = CliWith("export TMPDIR=/nonexistent-folder", {"--route"}, route);
  EXPECT_EQ(result.ExitStatus, 0) << Abridged(result.Err);
  EXPECT_TRUE(SameText(result.Out, expected.Out));
}

// The check fails where the points no longer fit in memory: nothing is written, from a file as
// from standard input.
TEST(RoutePassesTest, ATemporaryFileThatCannotBeMadeEndsTheRunBeforeAnyOutput) {
  RUMBALIS_SKIP_ON_WINDOWS("Windows has no TMPDIR: its temporary folder is the system's");
  const std::vector<Point> points = LongRoute();
  const RouteFile file(Gpx(points, 0, points.size()), ".gpx");
  for (const bool from_input : {false, true}) {
    SCOPED_TRACE(from_input ? "standard input" : "a file");
    const ProgramResult result =
        from_input ? CliWith("export TMPDIR=/nonexistent-folder", {"--route"},
                             Gpx(points, 0, points.size()))
                   : CliWith("export TMPDIR=/nonexistent-folder", {"--route", file.Path()});
    EXPECT_EQ(result.ExitStatus, 2);
    EXPECT_EQ(result.Out, "");
    EXPECT_TRUE(result.Err.starts_with(
        "rumbalis-cli: cannot make a temporary file in /nonexistent-folder/rumbalis-route-"))
        << result.Err;
    EXPECT_TRUE(result.Err.ends_with(": No such file or directory\n")) << result.Err;
  }
}

// A limit on the size of the files it writes (as a full disk): the temporary file stops
// growing, and the run ends there, before any output.
TEST(RoutePassesTest, ATemporaryFileThatCannotGrowEndsTheRunBeforeAnyOutput) {
  RUMBALIS_SKIP_ON_WINDOWS("ulimit is a POSIX shell's");
  const std::vector<Point> points = LongRoute();
  // 64 blocks of 512 bytes; a write past that fails with EFBIG once SIGXFSZ is ignored.
  const ProgramResult result =
      CliWith("trap '' XFSZ && ulimit -f 64", {"--route"}, Gpx(points, 0, points.size()));
  EXPECT_EQ(result.ExitStatus, 2);
  EXPECT_EQ(result.Out, "");
  EXPECT_EQ(result.Err, "rumbalis-cli: cannot write a temporary file: File too large\n");
}

}  // namespace
