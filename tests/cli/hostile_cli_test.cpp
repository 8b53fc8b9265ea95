// rumbalis-cli in a hostile setting: a reader that goes away, a full disk, names that are not
// text, and numbers far longer than anyone types.
#include <gtest/gtest.h>

#include <csignal>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/cli/cli_program.h"
#include "tests/cli/run_program.h"
#include "tests/cli/three_markers.h"
#include "tests/same_text.h"

namespace {

using rumbalis::testing::ProgramResult;
using rumbalis::testing::ProgramSetup;
using rumbalis::testing::RunCliProgram;
using rumbalis::testing::ThreeLines;
using rumbalis::testing::ThreeMarkers;
using rumbalis::testing_support::SameText;

ProgramResult Cli(const std::vector<std::string>& arguments, const ProgramSetup& setup = {}) {
  return RunCliProgram(arguments, setup);
}

std::vector<std::string> With(std::vector<std::string> options,
                              const std::vector<std::string>& fields) {
  options.insert(options.end(), fields.begin(), fields.end());
  return options;
}

const std::vector<std::vector<std::string>> kEveryFormat = {
    {}, {"--summary"}, {"--crlf"}, {"--json"}};

// A whole circumference is 159,999 lines, megabytes more than the reader takes.
TEST(HostileCliTest, AReaderThatGoesAwayEndsTheProgramQuietly) {
  for (const bool sigpipe_ignored : {false, true}) {
    for (const auto& options : kEveryFormat) {
      ProgramSetup setup;
      setup.OutputLimit = 1;
      setup.SigpipeIgnored = sigpipe_ignored;
      const ProgramResult result = Cli(With(options, {"0", "0", "0", "360"}), setup);
      SCOPED_TRACE(testing::PrintToString(options) + (sigpipe_ignored ? " SIGPIPE ignored" : ""));
      // Ended by SIGPIPE as a pipe's writer is, or a quiet exit; never a crash or a message.
      EXPECT_TRUE(result.ExitStatus == 128 + SIGPIPE || result.ExitStatus == 0)
          << result.ExitStatus;
      EXPECT_TRUE(SameText(result.Err, ""));
      EXPECT_FALSE(result.Out.empty());
    }
  }
}

struct FullDiskRun {
  std::vector<std::string> Arguments;
  int ExitStatus;
  std::string CalculationError = {};  // reported ahead of the output's failure
};

TEST(HostileCliTest, AFullDiskIsReportedWithStatusThree) {
  ProgramSetup setup;
  setup.OutputPath = "/dev/full";
  const std::vector<FullDiskRun> runs = {
      {ThreeMarkers("P"), 3},
      {With({"--summary"}, ThreeMarkers("P")), 3},
      {With({"--json"}, ThreeMarkers("P")), 3},
      {{"--crlf", "0", "0", "0", "360"}, 3},
      {{"--help"}, 3},
      // A failing run whose output is the JSON object with the error: both are reported.
      {{"--json", "0", "0", "0", "1e307"}, 3, "Floating point overflow.\n"},
      {{"--summary", "0", "0", "1e-300", "1e300"}, 3, "Floating point overflow.\n"},
      // Nothing to write: nothing fails.
      {{"0", "0", "0", "0"}, 0},
  };
  for (const FullDiskRun& run : runs) {
    SCOPED_TRACE(testing::PrintToString(run.Arguments));
    const ProgramResult result = Cli(run.Arguments, setup);
    EXPECT_EQ(result.ExitStatus, run.ExitStatus);
    if (run.ExitStatus == 3) {
      EXPECT_TRUE(SameText(result.Err,
                           run.CalculationError +
                               "rumbalis-cli: cannot write the output: No space left on device\n"));
    } else {
      EXPECT_TRUE(SameText(result.Err, ""));
    }
  }
}

struct HostileName {
  const char* Label;
  std::string Typed;
  std::string InJson;  // the same name as the JSON output holds it, decoded
};

class HostileNameTest : public ::testing::TestWithParam<HostileName> {
 protected:
  bool IsUtf8() const { return GetParam().Typed == GetParam().InJson; }
};

// A Windows program receives its arguments in UTF-16: bytes that are not UTF-8 cannot reach it
// as typed, and whatever starts it replaces them first.
constexpr char kNotUtf8OnWindows[] =
    "bytes that are not UTF-8 cannot be a Windows program's argument";

// The marker lines carry the name byte for byte, whatever it holds, in every format.
TEST_P(HostileNameTest, LinesCarryTheNameAsTyped) {
  if (!IsUtf8()) RUMBALIS_SKIP_ON_WINDOWS(kNotUtf8OnWindows);
  const std::string& name = GetParam().Typed;
  EXPECT_TRUE(SameText(Cli(ThreeMarkers(name)).Out, ThreeLines(name)));
  EXPECT_TRUE(SameText(Cli(With({"--crlf"}, ThreeMarkers(name))).Out, ThreeLines(name, "\r\n")));
  EXPECT_TRUE(SameText(Cli(With({"--summary"}, ThreeMarkers(name))).Out,
                       "Distancia recta:    1.0 Kmtrs\nCantidad de Marcadores:      4\n"
                       "Direcci\xC3\xB3n del Comp\xC3\xA1s: 0.0\n" +
                           ThreeLines(name)));
}

// JSON stays valid: control characters escaped, bytes that are not UTF-8 replaced by U+FFFD.
TEST_P(HostileNameTest, JsonStaysValid) {
  if (!IsUtf8()) RUMBALIS_SKIP_ON_WINDOWS(kNotUtf8OnWindows);
  const ProgramResult result = Cli(With({"--json"}, ThreeMarkers(GetParam().Typed)));
  ASSERT_EQ(result.ExitStatus, 0);
  for (std::size_t i = 0; i + 1 < result.Out.size(); ++i) {
    EXPECT_GE(static_cast<unsigned char>(result.Out[i]), 0x20) << "raw control byte at " << i;
  }
  const auto object = nlohmann::json::parse(result.Out);  // refuses invalid UTF-8
  std::string lines;
  for (const auto& line : object["lines"]) lines += line.get<std::string>() + "\n";
  EXPECT_EQ(lines, ThreeLines(GetParam().InJson));
}

const std::string kReplacement = "\xEF\xBF\xBD";  // U+FFFD

INSTANTIATE_TEST_SUITE_P(
    Names, HostileNameTest,
    ::testing::Values(HostileName{"InvalidByte", "\xFF", kReplacement},
                      HostileName{"CutShort", "A\xC3", "A" + kReplacement},
                      HostileName{"OverlongSlash", "\xC0\xAF", kReplacement + kReplacement},
                      HostileName{"Surrogate", "\xED\xA0\x80",
                                  kReplacement + kReplacement + kReplacement},
                      HostileName{"BeyondUnicode", "\xF4\x90\x80\x80",
                                  kReplacement + kReplacement + kReplacement + kReplacement},
                      HostileName{"ControlCharacters", "\x01\x1B[31m\x7F", "\x01\x1B[31m\x7F"},
                      HostileName{"LineBreaksAndTab", "a\nb\rc\td", "a\nb\rc\td"},
                      HostileName{"ValidUtf8",
                                  "\xC3\x91"
                                  "and\xC3\xBA",
                                  "\xC3\x91"
                                  "and\xC3\xBA"}),
    [](const ::testing::TestParamInfo<HostileName>& info) { return info.param.Label; });

// Exponents of 10,000 digits: read to the end, without a slow path or a wrong value.
TEST(HostileCliTest, TenThousandDigitExponents) {
  const std::string zeros(10000, '0');
  const std::string nines(10000, '9');
  // Each arrival latitude reads as 0.009, so the run matches that of the plain text.
  const std::string plain = Cli(With({"--summary"}, ThreeMarkers("P"))).Out;
  for (const std::string& latitude : {"0.009e" + zeros, "0.009e-" + zeros, "9e-" + zeros + "3",
                                      "0." + zeros + "9e" + zeros.substr(4) + "9998"}) {
    const ProgramResult result = Cli({"--summary", "0", "0", "0", latitude, "P"});
    EXPECT_EQ(result.ExitStatus, 0);
    EXPECT_TRUE(SameText(result.Out, plain)) << latitude.substr(0, 12);
  }
  // A huge exponent makes an infinite longitude, a huge negative one a zero: neither fails.
  const ProgramResult infinite = Cli({"--summary", "0", "0", "1e" + nines, "0"});
  EXPECT_EQ(infinite.ExitStatus, 0);
  EXPECT_TRUE(SameText(infinite.Out,
                       "Distancia recta:   +Inf Kmtrs\nCantidad de Marcadores:      0\n"
                       "Direcci\xC3\xB3n del Comp\xC3\xA1s: 90.0\n"));
  const ProgramResult zero = Cli({"--summary", "0", "0", "1e-" + nines, "0"});
  EXPECT_EQ(zero.ExitStatus, 0);
  EXPECT_TRUE(SameText(zero.Out,
                       "Distancia recta:    0.0 Kmtrs\nCantidad de Marcadores:      0\n"
                       "Direcci\xC3\xB3n del Comp\xC3\xA1s: 180.0\n"));
}

// Linux takes no single argument longer than 128 KiB, and a Windows command line holds at most
// 32,767 characters, program and arguments together; a name of about that length goes through.
TEST(HostileCliTest, TheLongestArgumentTheSystemPassesIsANameLikeAnyOther) {
  const std::string name(rumbalis::testing::CliRunsOnWindows() ? 32000 : 128 * 1024 - 1, 'N');
  const ProgramResult result = Cli(ThreeMarkers(name));
  EXPECT_EQ(result.ExitStatus, 0);
  EXPECT_TRUE(SameText(result.Out, ThreeLines(name)));
  EXPECT_TRUE(SameText(result.Err, ""));
}

}  // namespace
