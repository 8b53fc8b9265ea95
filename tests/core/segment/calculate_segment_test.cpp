// CalculateSegment: the three result texts, the order of the calls to SegmentOutput, where an
// error stops the run and which working values it leaves.
#include "core/segment/calculate_segment.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "core/arithmetic/math_error.h"
#include "tests/core/segment/recording_output.h"

namespace rumbalis {
namespace {

using testing_support::RecordingOutput;
using Calls = std::vector<std::string>;

// The five input texts, in the window's order.
struct Inputs {
  // Longitude comes before latitude in each pair: {"0", "60", "1", "61", "P"} runs from longitude
  // 0, latitude 60 to longitude 1, latitude 61.
  std::string StartLon, StartLat, ArrivalLon, ArrivalLat, Name;
  SegmentTexts Texts() const { return {StartLon, StartLat, ArrivalLon, ArrivalLat, Name}; }
};

// The caller owns the working values, so a test can preset them before the run and inspect them
// afterwards.
RecordingOutput Calculate(const Inputs& in, SegmentValues& values) {
  RecordingOutput output;
  CalculateSegment(in.Texts(), output, values);
  return output;
}

// Starts from fresh working values, so the result cannot depend on what an earlier test left
// behind.
RecordingOutput Calculate(const Inputs& in) {
  SegmentValues values;
  return Calculate(in, values);
}

// The texts are compared whole, padding blanks included. LineCount is kept apart from Count
// because the two differ: a count of 4 lists 3 lines, and a wrapped count lists none.
struct ShownCase {
  Inputs In;
  std::string Distance, Count, Direction;
  std::size_t LineCount;
};

// GoogleTest finds this overload by argument-dependent lookup and uses it to show the parameter
// when a case fails.
void PrintTo(const ShownCase& c, std::ostream* os) {
  *os << '"' << c.In.StartLon << "\" \"" << c.In.StartLat << "\" \"" << c.In.ArrivalLon << "\" \""
      << c.In.ArrivalLat << '"';
}

class CalculateSegmentShows : public testing::TestWithParam<ShownCase> {};

TEST_P(CalculateSegmentShows, TextsInOrderThenTheLines) {
  const ShownCase& c = GetParam();
  const RecordingOutput output = Calculate(c.In);
  // Must be an ASSERT: the next check takes begin() + 4, which would run past the end if fewer
  // calls had been recorded.
  ASSERT_EQ(output.Calls.size(), 4 + c.LineCount);
  EXPECT_EQ(Calls(output.Calls.begin(), output.Calls.begin() + 4),
            (Calls{"ClearCodeList", "ShowDistance: " + c.Distance, "ShowMarkerCount: " + c.Count,
                   "ShowDirection: " + c.Direction}));
  EXPECT_EQ(output.Lines.size(), c.LineCount);
  // A run without lines may announce nothing at all; value_or(0) accepts that as well as an
  // announced zero.
  EXPECT_EQ(output.AnnouncedLines.value_or(0), c.LineCount);
}

// One degree is 40000 / 360 = 111.11 km, and the count is four per whole kilometre: " 123.9" gives
// 123 * 4 = 492 and so 491 lines. The last rows pass the 32-bit range: 536870912 * 4 is 2^31 and
// shows as -2147483648, 1073741825 * 4 is 2^32 + 4 and shows as 4, and 2147483648 * 4 is 2^33 and
// shows as 0.
INSTANTIATE_TEST_SUITE_P(
    Segments, CalculateSegmentShows,
    testing::Values(
        ShownCase{{"0", "0", "0", "0", "P"}, "   0.0", "     0", "180.0", 0},
        ShownCase{{"", "", "", "", ""}, "   0.0", "     0", "180.0", 0},
        ShownCase{{"-58.5", "-34.6", "-58.49", "-34.59", "P"}, "   1.4", "     4", "45.0", 3},
        ShownCase{{"0", "0", "0", "0.01", "P"}, "   1.1", "     4", "0.0", 3},
        ShownCase{{"0", "0", "0", "-0.01", "P"}, "   1.1", "     4", "180.0", 3},
        ShownCase{{"0", "0", "0.01", "0", "P"}, "   1.1", "     4", "90.0", 3},
        ShownCase{{"0", "0", "-0.01", "0", "P"}, "   1.1", "     4", "270.0", 3},
        // A negative zero difference of longitude counts as none.
        ShownCase{{"0", "0", "-0", "0.01", "P"}, "   1.1", "     4", "0.0", 3},
        // The direction comes from the degrees, not from the shortened kilometres.
        ShownCase{{"0", "60", "1", "61", "P"}, " 123.9", "   492", "45.0", 491},
        // The whole kilometres are those of the rounded text: 0.96 km shows 1.0.
        ShownCase{{"10", "0", "10", "0.00864", "P"}, "   1.0", "     4", "0.0", 3},
        ShownCase{{"0", "0", "0", "0.0085", "P"}, "   0.9", "     0", "0.0", 0},
        // A decimal comma ends the number: -58,38 counts as 58.
        ShownCase{{"-58,38", "0", "58", "0", "P"}, "   0.0", "     0", "180.0", 0},
        ShownCase{{"Edit1", "Edit2", "Edit3", "Edit4", "P"}, "   0.0", "     0", "180.0", 0},
        // An infinite longitude raises nothing.
        ShownCase{{"0", "0", "1e5120", "0", "P"}, "  +Inf", "     0", "90.0", 0},
        ShownCase{{"0", "0", "-1e5120", "0", "P"}, "  +Inf", "     0", "270.0", 0},
        ShownCase{{"-1e5120", "0", "0", "0", "P"}, "  +Inf", "     0", "90.0", 0},
        // Whole kilometres beyond 536870911 list no line, whatever count the wrap shows.
        ShownCase{{"0", "0", "0", "4831838.21", "P"}, "536870912.2", "-2147483648", "0.0", 0},
        ShownCase{{"0", "0", "0", "-4831838.21", "P"}, "536870912.2", "-2147483648", "180.0", 0},
        ShownCase{{"0", "0", "0", "9663676.43", "P"}, "1073741825.6", "     4", "0.0", 0},
        ShownCase{{"0", "0", "0", "19327352.832", "P"}, "2147483648.0", "     0", "0.0", 0}));

TEST(CalculateSegment, WorkedExampleListsThreeHitoLines) {
  // The 1.1 km give four parts, so each step is 0.0025 of longitude and 0.00125 of latitude, and
  // the three inner points are listed without the two ends. A rise of 0.005 over 0.01 lies 26.6
  // degrees above due east, which is 63.4 from north.
  EXPECT_EQ(Calculate({"-58.5", "-34.6", "-58.49", "-34.595", "Hito"}).Calls,
            (Calls{"ClearCodeList", "ShowDistance:    1.1", "ShowMarkerCount:      4",
                   "ShowDirection: 63.4", "AddCodeLine: Marker ( -58.49750 -34.59875 Hito1 2 )",
                   "AddCodeLine: Marker ( -58.49500 -34.59750 Hito2 2 )",
                   "AddCodeLine: Marker ( -58.49250 -34.59625 Hito3 2 )"}));
}

struct LinesCase {
  Inputs In;
  Calls Lines;
};

void PrintTo(const LinesCase& c, std::ostream* os) {
  *os << '"' << c.In.Name << '"';
}

class CalculateSegmentLists : public testing::TestWithParam<LinesCase> {};

TEST_P(CalculateSegmentLists, Lines) {
  EXPECT_EQ(Calculate(GetParam().In).Lines, GetParam().Lines);
}

// The index follows the name with nothing between them, so " A 7" gives " A 71", and its leading
// blank makes two blanks after the latitude. In the first case 0.00864 degrees are split into four
// steps of 0.00216.
INSTANTIATE_TEST_SUITE_P(
    Names, CalculateSegmentLists,
    testing::Values(
        // An empty name puts the index straight after the blank.
        LinesCase{{"10", "0", "10", "0.00864", ""},
                  {"Marker ( 10.00000 0.00216 1 2 )", "Marker ( 10.00000 0.00432 2 2 )",
                   "Marker ( 10.00000 0.00648 3 2 )"}},
        // A name is copied as typed; along the equator every latitude is 0.00000.
        LinesCase{{"0", "0", "0.01", "0", " A 7"},
                  {"Marker ( 0.00250 0.00000  A 71 2 )", "Marker ( 0.00500 0.00000  A 72 2 )",
                   "Marker ( 0.00750 0.00000  A 73 2 )"}}));

// The longitudes lie between -0.000001 and 0, so five decimals round them to zero but keep the
// sign. The direction falls just short of 360 and rounds up to 360.0 instead of turning into 0.0.
TEST(CalculateSegment, HairWestOfNorthKeepsNegativeZeroLongitudes) {
  const RecordingOutput output = Calculate({"0", "0", "-0.000001", "10", "P"});
  ASSERT_GE(output.Calls.size(), 4u);
  EXPECT_EQ(output.Calls[1], "ShowDistance: 1111.1");
  EXPECT_EQ(output.Calls[2], "ShowMarkerCount:   4444");
  EXPECT_EQ(output.Calls[3], "ShowDirection: 360.0");
  ASSERT_EQ(output.Lines.size(), 4443u);
  for (std::size_t i = 0; i < output.Lines.size(); ++i) {
    const std::string& line = output.Lines[i];
    const std::string ending = " P" + std::to_string(i + 1) + " 2 )";
    // With position 0, rfind tests only for the prefix. Passing it also guarantees that the line
    // is longer than the ending, so the subtraction in the next check cannot wrap below zero.
    ASSERT_EQ(line.rfind("Marker ( -0.00000 ", 0), 0u) << line;
    ASSERT_EQ(line.substr(line.size() - ending.size()), ending) << line;
  }
  EXPECT_EQ(output.Lines.front(), "Marker ( -0.00000 0.00225 P1 2 )");
  // 1111 whole kilometres make 4444 parts of 0.00225 degrees, so the last line stands one step
  // short of 10, at 9.99775.
  EXPECT_EQ(output.Lines.back(), "Marker ( -0.00000 9.99775 P4443 2 )");
}

TEST(CalculateSegment, LongitudeKilometresAreShortenedByTheCosineOfTheMeanLatitude) {
  SegmentValues v;
  Calculate({"0", "60", "1", "61", "P"}, v);
  // The tolerance is tight enough to tell 6.283 from a full 2 pi, which would give about 54.7137,
  // some 0.003 km less.
  EXPECT_NEAR(v.EastKm, 54.7167, 1e-4);  // cos(60.5 * 6.283 / 360) * 40000 / 360
  EXPECT_EQ(v.NorthKm, 40000.0 / 360);
  // The slope is 1 because it is taken from the degrees, 1 by 1; the kilometres, 111.1 by 54.7,
  // would give about 2.
  EXPECT_EQ(v.Slope, 1);
  EXPECT_EQ(v.BearingDeg, 45);
}

// Without a third argument the run writes to the shared WorkingValues(), and they keep the results
// after the test. The other tests pass their own values, so they neither see nor disturb these.
TEST(CalculateSegment, WorksOnTheProgramsWorkingValues) {
  RecordingOutput output;
  CalculateSegment({"-58.5", "-34.6", "-58.49", "-34.595", "Hito"}, output);
  EXPECT_EQ(WorkingValues().MarkerCount, 4);
  EXPECT_EQ(WorkingValues().MarkerName, "Hito");
  EXPECT_EQ(WorkingValues().StartLat, -34.6);
}

// A run that stops at an error: the calls made before it stand, nothing follows.
struct FailingCase {
  const char* Step;
  Inputs In;
  std::string Message;
  Calls EarlierCalls;
};

void PrintTo(const FailingCase& c, std::ostream* os) {
  *os << c.Step;
}

class CalculateSegmentFails : public testing::TestWithParam<FailingCase> {};

// Uses try and catch because the message is checked too. ADD_FAILURE does not end the test, so the
// recorded calls are compared even when nothing was thrown.
TEST_P(CalculateSegmentFails, RaisesAfterTheEarlierCalls) {
  const FailingCase& c = GetParam();
  RecordingOutput output;
  SegmentValues values;
  try {
    CalculateSegment(c.In.Texts(), output, values);
    ADD_FAILURE() << "no error";
  } catch (const EMathError& error) {
    EXPECT_EQ(error.what(), c.Message);
  }
  EXPECT_EQ(output.Calls, c.EarlierCalls);
}

const std::string kOverflow = "Floating point overflow";
const std::string kInvalid = "Invalid floating point operation";
// The trace of a run that has stored its inputs and cleared the list but fails before the distance
// is shown. An empty trace means that it failed while reading or storing an input.
const Calls kCleared{"ClearCodeList"};

// The limits are about 1.19e4932 for an extended and 1.8e308 for a double: 1e4933 fails in
// parsing, while 1e400 parses and fails in the store. 1e5120 is taken as infinity without an
// error, so those rows fail later, on operations such as infinity minus infinity. The Step texts
// become part of the test names, so they must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Steps, CalculateSegmentFails,
    testing::Values(
        FailingCase{"ParseBeyondExtended", {"0", "0", "0", "1e4933", "P"}, kOverflow, {}},
        FailingCase{"StoreBeyondDouble", {"0", "0", "0", "1e400", "P"}, kOverflow, {}},
        FailingCase{"StartStoreBeyondDouble", {"-1e400", "0", "0", "0", "P"}, kOverflow, {}},
        FailingCase{"LongitudeDifference", {"-1e308", "0", "1e308", "0", "P"}, kOverflow, kCleared},
        FailingCase{"LatitudeDifference", {"0", "1e308", "0", "-1e308", "P"}, kOverflow, kCleared},
        FailingCase{"NorthComponent", {"0", "0", "0", "1e307", "P"}, kOverflow, kCleared},
        FailingCase{"EastComponent", {"0", "0", "1e307", "0", "P"}, kOverflow, kCleared},
        FailingCase{
            "Distance", {"0", "-6.75e305", "1.35e306", "6.75e305", "P"}, kOverflow, kCleared},
        FailingCase{"Slope",
                    {"0", "0", "1e-300", "1e300", "P"},
                    kOverflow,
                    {"ClearCodeList", "ShowDistance:  1.1E+0302", "ShowMarkerCount:      4"}},
        FailingCase{
            "BothLongitudesInfinite", {"1e5120", "0", "1e5120", "0", "P"}, kInvalid, kCleared},
        FailingCase{
            "BothLatitudesInfinite", {"0", "-1e5120", "0", "-1e5120", "P"}, kInvalid, kCleared},
        FailingCase{"LatitudesOfOppositeInfinities",
                    {"0", "-1e5120", "0", "1e5120", "P"},
                    kInvalid,
                    kCleared},
        FailingCase{"CosineOfInfiniteLatitude", {"0", "0", "0", "1e5120", "P"}, kInvalid, kCleared},
        FailingCase{"InfiniteLongitudeTimesZeroCosine",
                    {"0", "1e21", "1e5120", "1e21", "P"},
                    kInvalid,
                    kCleared}),
    [](const testing::TestParamInfo<FailingCase>& info) { return std::string(info.param.Step); });

// Working values with a mark that no calculation here produces.
constexpr double kOld = 7.5;
// A field that still holds its mark after a run was not written by it. The doubles are listed by
// hand, so a new one has to be added to the loop to be marked.
SegmentValues MarkedValues() {
  SegmentValues v;
  for (double* value : {&v.StartLon, &v.ArrivalLon, &v.StartLat, &v.ArrivalLat, &v.DeltaLon,
                        &v.DeltaLat, &v.EastKm, &v.NorthKm, &v.MarkerLat, &v.MarkerLon,
                        &v.DistanceKm, &v.AngleDeg, &v.Slope, &v.BearingDeg}) {
    *value = kOld;
  }
  v.MarkerCount = 30;
  v.WholeKm = 7;
  v.MarkerLine = "old line";
  v.MarkerName = "old";
  return v;
}

// Returns the values as the error left them. If nothing is thrown, EXPECT_THROW records a failure
// and the caller's checks still run.
SegmentValues FailedRun(const Inputs& in) {
  RecordingOutput output;
  SegmentValues values = MarkedValues();
  EXPECT_THROW(CalculateSegment(in.Texts(), output, values), EMathError);
  return values;
}

// The fourth store overflows, which shows the order: start longitude, start latitude, arrival
// longitude, arrival latitude, and only then the name.
TEST(CalculateSegmentFailure, StoreOfACoordinateKeepsTheValuesNotReached) {
  const SegmentValues v = FailedRun({"1", "2", "3", "1e400", "new"});
  EXPECT_EQ(v.StartLon, 1);
  EXPECT_EQ(v.StartLat, 2);
  EXPECT_EQ(v.ArrivalLon, 3);
  EXPECT_EQ(v.ArrivalLat, kOld);
  EXPECT_EQ(v.MarkerName, "old");
  EXPECT_EQ(v.DeltaLon, kOld);
}

// 1e307 * 111.11 is about 1.1e309, too large for a double. EastKm still holds its mark, so the
// north component is worked out before the east one.
TEST(CalculateSegmentFailure, NorthComponentKeepsItsFormerValue) {
  const SegmentValues v = FailedRun({"0", "0", "0", "1e307", "new"});
  EXPECT_EQ(v.MarkerName, "new");
  EXPECT_EQ(v.ArrivalLat, 1e307);
  EXPECT_EQ(v.DeltaLon, 0);
  EXPECT_EQ(v.DeltaLat, 1e307);
  EXPECT_EQ(v.NorthKm, kOld);
  EXPECT_EQ(v.EastKm, kOld);
  EXPECT_EQ(v.DistanceKm, kOld);
}

// Infinity times the kilometres per degree is a valid infinity and is stored; the error comes
// afterwards, from the cosine that the east component needs.
TEST(CalculateSegmentFailure, InfiniteLatitudeStoresTheNorthComponentFirst) {
  const SegmentValues v = FailedRun({"0", "0", "0", "1e5120", "new"});
  EXPECT_EQ(v.NorthKm, std::numeric_limits<double>::infinity());
  EXPECT_EQ(v.EastKm, kOld);
}

// Both differences are 1.35e306 degrees, or 1.5e308 km. The mean latitude is 0, so its cosine of 1
// shortens nothing. Each component fits a double, but the distance, about 2.1e308, does not.
TEST(CalculateSegmentFailure, DistanceOverflowKeepsBothComponents) {
  const SegmentValues v = FailedRun({"0", "-6.75e305", "1.35e306", "6.75e305", "new"});
  EXPECT_EQ(v.NorthKm, 1.5e308);
  EXPECT_EQ(v.EastKm, 1.5e308);
  EXPECT_EQ(v.DistanceKm, kOld);
}

// 1e300 / 1e-300 overflows only after the distance and the count have been shown. The whole
// kilometres are 1 because they are taken from the text "1.1E+0302", in which 1 stands before the
// point, and that makes the count 4.
TEST(CalculateSegmentFailure, SlopeOverflowKeepsTheCountAndTheFormerDirection) {
  const SegmentValues v = FailedRun({"0", "0", "1e-300", "1e300", "new"});
  EXPECT_EQ(v.WholeKm, 1);
  EXPECT_EQ(v.MarkerCount, 4);
  EXPECT_EQ(v.Slope, kOld);
  EXPECT_EQ(v.AngleDeg, kOld);
  EXPECT_EQ(v.BearingDeg, kOld);
  EXPECT_EQ(v.MarkerLine, "old line");
}

// The values start out marked, so the zeros are results of this run and not defaults. EXPECT_EQ
// accepts a slope of either sign of zero.
TEST(CalculateSegment, InfiniteLongitudeGivesZeroSlopeAndAngle) {
  SegmentValues v = MarkedValues();
  Calculate({"0", "0", "-1e5120", "0", "P"}, v);
  EXPECT_EQ(v.DistanceKm, std::numeric_limits<double>::infinity());
  EXPECT_EQ(v.WholeKm, 0);
  EXPECT_EQ(v.MarkerCount, 0);
  EXPECT_EQ(v.Slope, 0);
  EXPECT_EQ(v.AngleDeg, 0);
  EXPECT_EQ(v.BearingDeg, 270);
}

// With equal longitudes the slope would divide by zero. The marks survive, so the direction is set
// without working out slope or angle, and both keep what an earlier run left.
TEST(CalculateSegment, DueNorthLeavesSlopeAndAngleUntouched) {
  SegmentValues v = MarkedValues();
  Calculate({"5", "0", "5", "1", "P"}, v);
  EXPECT_EQ(v.BearingDeg, 0);
  EXPECT_EQ(v.Slope, kOld);
  EXPECT_EQ(v.AngleDeg, kOld);
}

}  // namespace
}  // namespace rumbalis
