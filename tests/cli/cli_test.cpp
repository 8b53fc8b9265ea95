// rumbalis-cli driven as a user would: arguments in, bytes and exit status out.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/cli/cli_program.h"
#include "tests/cli/run_program.h"
#include "tests/same_text.h"

namespace {

using rumbalis::testing::ProgramResult;
using rumbalis::testing::RunCliProgram;
using rumbalis::testing_support::SameText;

// Covers the runs that feed nothing to standard input; the setup argument keeps its default.
ProgramResult Cli(const std::vector<std::string>& arguments) {
  return RunCliProgram(arguments);
}

// Start longitude and latitude, end longitude and latitude, then the name. The segment is cut into
// 4 steps of 0.0025 by 0.00125 degrees, so the first marker falls at -58.49750 -34.59875. The ends
// get no marker, which leaves three lines.
const std::vector<std::string> kHito = {"-58.5", "-34.6", "-58.49", "-34.595", "Hito"};
const char kHitoLines[] =
    "Marker ( -58.49750 -34.59875 Hito1 2 )\n"
    "Marker ( -58.49500 -34.59750 Hito2 2 )\n"
    "Marker ( -58.49250 -34.59625 Hito3 2 )\n";

// Puts the options ahead of the fields. Both lists are copied, so the shared kHito stays unchanged
// between tests.
std::vector<std::string> With(std::vector<std::string> options,
                              const std::vector<std::string>& fields) {
  options.insert(options.end(), fields.begin(), fields.end());
  return options;
}

TEST(CliTest, PrintsTheMarkerLinesOfTheWorkedExample) {
  const ProgramResult result = Cli(kHito);
  EXPECT_EQ(result.ExitStatus, 0);
  EXPECT_TRUE(SameText(result.Out, kHitoLines));
  EXPECT_TRUE(SameText(result.Err, ""));
}

// The last line must end in CR LF too, not only the line breaks between markers.
TEST(CliTest, CrlfEndsEveryLineAsTheClipboardDoes) {
  const ProgramResult result = Cli(With({"--crlf"}, kHito));
  EXPECT_TRUE(SameText(result.Out,
                       "Marker ( -58.49750 -34.59875 Hito1 2 )\r\n"
                       "Marker ( -58.49500 -34.59750 Hito2 2 )\r\n"
                       "Marker ( -58.49250 -34.59625 Hito3 2 )\r\n"));
}

// The number texts are padded to six characters, after the blank that follows the label: "   1.1"
// and "     4". The count is of steps, one more than the marker lines below it. The accented
// letters are expected as UTF-8 bytes.
TEST(CliTest, SummaryShowsTheWindowTextsWithTheirBlanks) {
  const ProgramResult result = Cli(With({"--summary"}, kHito));
  EXPECT_EQ(result.ExitStatus, 0);
  EXPECT_TRUE(SameText(result.Out, std::string("Distancia recta:    1.1 Kmtrs\n"
                                               "Cantidad de Marcadores:      4\n"
                                               "Direcci\xC3\xB3n del Comp\xC3\xA1s: 63.4\n") +
                                       kHitoLines));
}

TEST(CliTest, ArgumentsStartingWithAMinusAreCoordinatesAndNamesAreKeptAsTyped) {
  const ProgramResult result = Cli({"--summary", "-0", "-0", "-0,001", "-58,38", " A 7"});
  EXPECT_EQ(result.ExitStatus, 0);
  // "-0,001" reads as 0 and "-58,38" as 58 (a comma ends the number): a segment due north.
  EXPECT_NE(result.Out.find("Direcci\xC3\xB3n del Comp\xC3\xA1s: 0.0\n"), std::string::npos);
  // Two blanks stand before the A: the separator and the name's own leading blank. The marker's
  // number follows the name directly, so " A 7" becomes " A 71".
  EXPECT_NE(result.Out.find("\nMarker ( 0.00000 0.00225  A 71 2 )\n"), std::string::npos);
}

// After "--" even a known option is plain text: here "--json" is the fifth field, the name, and
// the output stays marker lines.
TEST(CliTest, DoubleDashEndsTheOptions) {
  const ProgramResult result = Cli({"--", "0", "0", "0", "0.0090", "--json"});
  EXPECT_EQ(result.ExitStatus, 0);
  EXPECT_TRUE(SameText(result.Out,
                       "Marker ( 0.00000 0.00225 --json1 2 )\n"
                       "Marker ( 0.00000 0.00450 --json2 2 )\n"
                       "Marker ( 0.00000 0.00675 --json3 2 )\n"));
}

// Start and end coincide, so there are no steps and no marker lines, yet a direction is still
// printed: 180.0. An empty fifth field must give the same output as none.
TEST(CliTest, EmptyTextsCountAsZeroAndTheNameMayBeLeftOut) {
  for (const auto& arguments : {std::vector<std::string>{"--summary", "", "", "", ""},
                                std::vector<std::string>{"--summary", "", "", "", "", ""}}) {
    const ProgramResult result = Cli(arguments);
    EXPECT_EQ(result.ExitStatus, 0);
    EXPECT_TRUE(SameText(result.Out,
                         "Distancia recta:    0.0 Kmtrs\n"
                         "Cantidad de Marcadores:      0\n"
                         "Direcci\xC3\xB3n del Comp\xC3\xA1s: 180.0\n"));
  }
}

TEST(CliTest, JsonHoldsTheTextsExactlyAsMade) {
  const ProgramResult result = Cli(With({"--json"}, kHito));
  EXPECT_EQ(result.ExitStatus, 0);
  // Comparing parsed values leaves key order and spacing free, while the padding inside the texts
  // must still match.
  const auto object = nlohmann::json::parse(result.Out);
  EXPECT_EQ(object, nlohmann::json::parse(R"json({"distance": "   1.1", "count": "     4",
      "direction": "63.4", "lines": ["Marker ( -58.49750 -34.59875 Hito1 2 )",
      "Marker ( -58.49500 -34.59750 Hito2 2 )", "Marker ( -58.49250 -34.59625 Hito3 2 )"]})json"));
}

// The key must be present with an empty array, not null or left out, so that a reader can loop
// over it without a special case.
TEST(CliTest, JsonOfASegmentWithoutMarkersHasAnEmptyList) {
  const auto object = nlohmann::json::parse(Cli({"--json", "0", "0", "0", "0"}).Out);
  EXPECT_EQ(object["lines"], nlohmann::json::array());
  EXPECT_EQ(object["distance"], "   0.0");
}

TEST(CliTest, JsonReplacesBytesThatAreNotUtf8) {
  const ProgramResult result = Cli({"--json", "0", "0", "0", "0.0090", "N\xFF\"\\"});
  ASSERT_EQ(result.ExitStatus, 0);
  const auto object = nlohmann::json::parse(result.Out);
  // The lone byte FF comes back as U+FFFD (EF BF BD in UTF-8), while the quote and the backslash
  // survive the JSON escaping unchanged.
  EXPECT_EQ(object["lines"][0], "Marker ( 0.00000 0.00225 N\xEF\xBF\xBD\"\\1 2 )");
}

// One failing calculation, seen through both output modes. Message ends with a full stop, but the
// "error" text in Object has none.
struct FailingRun {
  std::string Name;
  std::vector<std::string> Fields;
  std::string Message;    // on standard error
  std::string Summary;    // what --summary printed before the error
  nlohmann::json Object;  // what --json printed
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// FailingRun; a failed case is then shown by its name.
void PrintTo(const FailingRun& run, std::ostream* os) {
  *os << run.Name;
}

class CliFailureTest : public ::testing::TestWithParam<FailingRun> {};

// Results shown before the error must stay on standard output, with the message on standard error.
// In JSON mode the output must still be one whole object, holding the finished results beside
// "error".
TEST_P(CliFailureTest, ReportsTheErrorAndKeepsWhatWasPrinted) {
  const FailingRun& run = GetParam();
  const ProgramResult plain = Cli(With({"--summary"}, run.Fields));
  EXPECT_EQ(plain.ExitStatus, 1);
  EXPECT_TRUE(SameText(plain.Err, run.Message + "\n"));
  EXPECT_TRUE(SameText(plain.Out, run.Summary));

  const ProgramResult json = Cli(With({"--json"}, run.Fields));
  EXPECT_EQ(json.ExitStatus, 1);
  EXPECT_EQ(nlohmann::json::parse(json.Out), run.Object);
}

// For the last case, 1e300 over 1e-300 would be 1e600, while a double ends near 1.8e308. The
// lambda makes each Name part of a test name, so names must be unique and hold only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Errors, CliFailureTest,
    ::testing::Values(
        // The latitude difference overflows a double in the north component: nothing shown.
        FailingRun{"LatitudeOverflow",
                   {"0", "0", "0", "1e307"},
                   "Floating point overflow.",
                   "",
                   {{"error", "Floating point overflow"}}},
        // An infinite latitude: invalid in the mean latitude, before any result.
        FailingRun{"InfiniteLatitude",
                   {"0", "0", "0", "1e5120"},
                   "Invalid floating point operation.",
                   "",
                   {{"error", "Invalid floating point operation"}}},
        // A huge slope overflows after the distance and count are shown.
        FailingRun{"SlopeOverflow",
                   {"0", "0", "1e-300", "1e300"},
                   "Floating point overflow.",
                   "Distancia recta:  1.1E+0302 Kmtrs\nCantidad de Marcadores:      4\n",
                   {{"distance", " 1.1E+0302"},
                    {"count", "     4"},
                    {"error", "Floating point overflow"}}}),
    [](const ::testing::TestParamInfo<FailingRun>& info) { return info.param.Name; });

TEST(CliTest, WrongUsageExitsWithStatusTwoAndAUsageText) {
  // No fields, too few, too many (four or five are accepted), and two output modes that exclude
  // each other although the four fields are right.
  for (const auto& arguments :
       {std::vector<std::string>{}, std::vector<std::string>{"1", "2", "3"},
        std::vector<std::string>{"1", "2", "3", "4", "5", "6"},
        std::vector<std::string>{"--summary", "--json", "1", "2", "3", "4"}}) {
    const ProgramResult result = Cli(arguments);
    // Status 2 keeps wrong usage apart from a failed calculation, which gives 1.
    EXPECT_EQ(result.ExitStatus, 2);
    EXPECT_TRUE(SameText(result.Out, ""));
    EXPECT_NE(result.Err.find("Usage: rumbalis-cli"), std::string::npos);
  }
}

TEST(CliTest, HelpExplainsEveryOption) {
  const ProgramResult result = Cli({"--help"});
  EXPECT_EQ(result.ExitStatus, 0);
  // Help that was asked for goes to standard output. The last entry is no option: it checks that
  // the exit statuses are explained as well.
  for (const char* option : {"--summary", "--crlf", "--json", "--help", "Exit status"}) {
    EXPECT_NE(result.Out.find(option), std::string::npos) << option;
  }
}

// 360 degrees in steps of 0.00225 make 160000 steps, hence 159999 markers between the ends.
// Latitudes run on past 90 without being cut off or wrapped.
TEST(CliTest, AWholeEarthCircumferenceGivesAllItsLines) {
  const ProgramResult result = Cli({"0", "0", "0", "360"});
  EXPECT_EQ(result.ExitStatus, 0);
  EXPECT_EQ(std::count(result.Out.begin(), result.Out.end(), '\n'), 159999);
  // With no name the marker's number stands alone. The 33 characters take in the start of the
  // second line, which shows that nothing comes between the two.
  EXPECT_EQ(result.Out.substr(0, 33), "Marker ( 0.00000 0.00225 1 2 )\nMa");
  // The last marker lies one step before the end: 360 - 0.00225 = 359.99775. Its line is 38
  // characters long, line end included.
  EXPECT_EQ(result.Out.substr(result.Out.size() - 38), "Marker ( 0.00000 359.99775 159999 2 )\n");
}

}  // namespace
