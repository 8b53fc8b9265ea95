/*
 * Runs DecimalCoordinate over two tables: texts it takes, each with the text it must give back,
 * and texts it refuses, each with the full message of the InputError. Both suites pass the same
 * place, {3, 7}, and the same field description, so within a table the outcome depends on the text
 * alone. Results are compared as text and never as numbers, so a change in how a coordinate is
 * spelled fails even where its value stays the same.
 */
#include "cli/routes/decimal_coordinate.h"

#include <gtest/gtest.h>

#include <string>

#include "cli/cli_errors.h"

namespace rumbalis::cli {
namespace {

struct Accepted {
  std::string Text;
  std::string Number;  // what reaches the calculation
};

class DecimalCoordinateAccepts : public ::testing::TestWithParam<Accepted> {};

TEST_P(DecimalCoordinateAccepts, KeepsTheTextWithoutItsBlanks) {
  EXPECT_EQ(DecimalCoordinate(GetParam().Text, {3, 7}, "the lat attribute"), GetParam().Number);
}

// Only the blanks at the ends go. "-0.50" and "007" keep zeros that a round trip through a double
// would drop, and "1e99999" passes although no double can hold it: the form is checked, not the
// magnitude.
INSTANTIATE_TEST_SUITE_P(
    Numbers, DecimalCoordinateAccepts,
    ::testing::Values(Accepted{"-34.595", "-34.595"}, Accepted{"-34.595 ", "-34.595"},
                      Accepted{" \t\r\n-58.49\n", "-58.49"}, Accepted{"+5", "+5"},
                      Accepted{".5", ".5"}, Accepted{"5.", "5."}, Accepted{"-.5", "-.5"},
                      Accepted{"1E2", "1E2"}, Accepted{"1e-2", "1e-2"},
                      Accepted{"1.5E+07", "1.5E+07"}, Accepted{"-0.50", "-0.50"},
                      Accepted{"007", "007"}, Accepted{"1e99999", "1e99999"}));

struct Refused {
  std::string Text;
  std::string Message;
};

class DecimalCoordinateRefuses : public ::testing::TestWithParam<Refused> {};

TEST_P(DecimalCoordinateRefuses, SaysWhereAndWhy) {
  try {
    DecimalCoordinate(GetParam().Text, {3, 7}, "the lat attribute");
    // Reached only if nothing was thrown; without it, a text wrongly accepted would pass the test
    // unnoticed.
    FAIL() << "accepted " << GetParam().Text;
  } catch (const InputError& error) {
    EXPECT_EQ(error.what(), GetParam().Message);
  }
}

// The hint about the decimal comma comes with "-34,6", but not with "1,000.5", which has a point
// too, nor with "1,2,3", which has two commas. In the quoted text the two bytes C2 85, a single
// control character in UTF-8, become one blank, and 101 characters are cut to the first 40 and
// "...".
INSTANTIATE_TEST_SUITE_P(
    NotNumbers, DecimalCoordinateRefuses,
    ::testing::Values(
        Refused{"", "line 3, column 7: the lat attribute is empty: a coordinate is a number"},
        Refused{" \t\n", "line 3, column 7: the lat attribute is empty: a coordinate is a number"},
        Refused{"-34,6",
                "line 3, column 7: the lat attribute \"-34,6\" is not a number: the decimal "
                "separator is the point, not the comma"},
        Refused{"1,000.5", "line 3, column 7: the lat attribute \"1,000.5\" is not a number"},
        Refused{"1,2,3", "line 3, column 7: the lat attribute \"1,2,3\" is not a number"},
        Refused{"NaN", "line 3, column 7: the lat attribute \"NaN\" is not a number"},
        Refused{"INF", "line 3, column 7: the lat attribute \"INF\" is not a number"},
        Refused{"-INF", "line 3, column 7: the lat attribute \"-INF\" is not a number"},
        Refused{".", "line 3, column 7: the lat attribute \".\" is not a number"},
        Refused{"+", "line 3, column 7: the lat attribute \"+\" is not a number"},
        Refused{"1e", "line 3, column 7: the lat attribute \"1e\" is not a number"},
        Refused{"1e+", "line 3, column 7: the lat attribute \"1e+\" is not a number"},
        Refused{"- 5", "line 3, column 7: the lat attribute \"- 5\" is not a number"},
        Refused{"5 5", "line 3, column 7: the lat attribute \"5 5\" is not a number"},
        Refused{"0x10", "line 3, column 7: the lat attribute \"0x10\" is not a number"},
        Refused{"1d2", "line 3, column 7: the lat attribute \"1d2\" is not a number"},
        // A message is one line: the control characters of the text it quotes are blanks.
        Refused{"-34.6\n-58.5\x1B[2J\xC2\x85",
                "line 3, column 7: the lat attribute \"-34.6 -58.5 [2J \" is not a number"},
        // A long text is quoted in part only.
        Refused{std::string(100, '9') + "x", "line 3, column 7: the lat attribute \"" +
                                                 std::string(40, '9') + "...\" is not a number"}));

}  // namespace
}  // namespace rumbalis::cli
