// rumbalis-cli on arguments of a megabyte. The kernel passes no single argument longer than
// 128 KiB to a program, so these run the command line in this process, with its output in
// temporary files; a field of the window takes texts of any length.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "cli/run_cli.h"
#include "tests/cli/three_markers.h"
#include "tests/same_text.h"

namespace {

using rumbalis::testing::ThreeLines;
using rumbalis::testing::ThreeMarkers;
using rumbalis::testing_support::SameText;

constexpr std::size_t kMegabyte = 1 << 20;

struct CliRun {
  int ExitStatus;
  std::string Out;
  std::string Err;
  bool operator==(const CliRun&) const = default;
};

void PrintTo(const CliRun& run, std::ostream* os) {
  *os << "status " << run.ExitStatus << ", output "
      << testing::PrintToString(run.Out.substr(0, 120)) << ", errors "
      << testing::PrintToString(run.Err);
}

std::string ReadAll(std::FILE* file) {
  std::rewind(file);
  std::string text;
  char buffer[65536];
  std::size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0) text.append(buffer, n);
  std::fclose(file);
  return text;
}

CliRun RunInProcess(const std::vector<std::string>& arguments) {
  std::FILE* out = std::tmpfile();
  std::FILE* err = std::tmpfile();
  std::vector<const char*> argv;
  for (const std::string& argument : arguments) argv.push_back(argument.c_str());
  const int status = rumbalis::cli::RunCli(argv, fileno(out), fileno(err));
  return {status, ReadAll(out), ReadAll(err)};
}

TEST(MegabyteArgumentsTest, AMegabyteNameIsCarriedIntoEveryLine) {
  std::string name(kMegabyte, 'N');
  name[0] = '\xFF';  // not UTF-8 either
  const CliRun plain = RunInProcess(ThreeMarkers(name));
  EXPECT_EQ(plain.ExitStatus, 0);
  EXPECT_TRUE(SameText(plain.Out, ThreeLines(name)));

  std::vector<std::string> arguments = ThreeMarkers(name);
  arguments.insert(arguments.begin(), "--json");
  const CliRun json = RunInProcess(arguments);
  ASSERT_EQ(json.ExitStatus, 0);
  const auto object = nlohmann::json::parse(json.Out);
  EXPECT_TRUE(object["lines"][2] ==
              "Marker ( 0.00000 0.00675 \xEF\xBF\xBD" + name.substr(1) + "3 2 )");
}

// Each megabyte coordinate reads as the short text beside it.
struct LongCoordinate {
  const char* What;
  std::string Text;
  std::string ShortText;
};

TEST(MegabyteArgumentsTest, AMegabyteCoordinateReadsAsItsShortForm) {
  const std::string zeros(kMegabyte, '0');
  const std::vector<LongCoordinate> coordinates = {
      {"leading zeros", zeros + "0.009", "0.009"},
      {"leading blanks", std::string(kMegabyte, ' ') + "0.009", "0.009"},
      {"fraction digits past the smallest extended", "0." + zeros + "1", "0"},
      {"a megabyte of other bytes", std::string(kMegabyte, '\xFF'), "0"},
      // More than 4932 digits leave the extended range: an overflow, as for 1e5000.
      {"a megabyte of digits", std::string(kMegabyte, '1'), "1e5000"},
  };
  for (const LongCoordinate& coordinate : coordinates) {
    const CliRun run = RunInProcess({"--summary", "0", "0", "0", coordinate.Text, "P"});
    EXPECT_EQ(run, RunInProcess({"--summary", "0", "0", "0", coordinate.ShortText, "P"}))
        << coordinate.What;
  }
}

}  // namespace
