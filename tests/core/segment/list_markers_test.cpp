// ListMarkers on given working values: which indices get a line, the line format, and the
// counts that list nothing.
#include "core/segment/internal/list_markers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/segment/calculate_segment.h"
#include "tests/core/segment/recording_output.h"

namespace rumbalis {
namespace {

using testing_support::RecordingOutput;
using Lines = std::vector<std::string>;

SegmentValues Segment(double startLon, double startLat, double deltaLon, double deltaLat,
                      std::int32_t wholeKm, std::int32_t markerCount, std::string name) {
  SegmentValues v;
  v.StartLon = startLon;
  v.StartLat = startLat;
  v.DeltaLon = deltaLon;
  v.DeltaLat = deltaLat;
  v.WholeKm = wholeKm;
  v.MarkerCount = markerCount;
  v.MarkerName = std::move(name);
  return v;
}

// The values come in as a copy, so what ListMarkers writes into them is dropped here. A line lands
// in both Calls and Lines, a clearing or showing call in Calls alone, so equal sizes rule those
// out.
Lines Listed(SegmentValues v) {
  RecordingOutput output;
  ListMarkers(output, v);
  EXPECT_EQ(output.Calls.size(), output.Lines.size()) << "ListMarkers only adds lines";
  return output.Lines;
}

TEST(ListMarkers, ListsEveryIndexBetweenTheEnds) {
  // Marker i lies at start + delta * i / count: index 1 of 4 gives 10 + 2 * 1/4 = 10.5 and -20 - 4
  // * 1/4 = -21. Indices 0 and 4, the ends, get no line.
  EXPECT_EQ(Listed(Segment(10, -20, 2, -4, 1, 4, "M")),
            (Lines{"Marker ( 10.50000 -21.00000 M1 2 )", "Marker ( 11.00000 -22.00000 M2 2 )",
                   "Marker ( 11.50000 -23.00000 M3 2 )"}));
  EXPECT_EQ(Listed(Segment(-1, 1, 2, -2, 0, 2, "Mid")),
            (Lines{"Marker ( 0.00000 0.00000 Mid1 2 )"}));
}

TEST(ListMarkers, CountOfZeroOrOneListsNothing) {
  EXPECT_TRUE(Listed(Segment(0, 0, 1, 1, 0, 0, "P")).empty());
  EXPECT_TRUE(Listed(Segment(0, 0, 1, 1, 0, 1, "P")).empty());
}

TEST(ListMarkers, WholeKilometresOutsideTheListedRangeListNothing) {
  // Four times these wraps to a small positive count in 32 bits.
  EXPECT_TRUE(Listed(Segment(0, 0, 1, 1, 1073741825, 4, "P")).empty());
  // -4294967292 plus 2^32 is again 4, so the count alone looks like a list of three lines.
  EXPECT_TRUE(Listed(Segment(0, 0, 1, 1, -1073741823, 4, "P")).empty());
  // Here 2^31 wraps to the lowest 32-bit value, written as a difference because 2147483648 does
  // not fit an int.
  EXPECT_TRUE(Listed(Segment(0, 0, 1, 1, 536870912, -2147483647 - 1, "P")).empty());
  EXPECT_TRUE(Listed(Segment(0, 0, 1, 1, -1, -4, "P")).empty());
}

TEST(ListMarkers, IndexTextHasNoBlanksOrZerosAndTouchesTheName) {
  // Index i is at lines[i - 1]; the checks below take indices of one, two and three digits.
  const Lines lines = Listed(Segment(0, 0, 1, 100, 250, 1000, "Hito 7-"));
  ASSERT_EQ(lines.size(), 999u);
  EXPECT_EQ(lines[0], "Marker ( 0.00100 0.10000 Hito 7-1 2 )");
  EXPECT_EQ(lines[9], "Marker ( 0.01000 1.00000 Hito 7-10 2 )");
  EXPECT_EQ(lines[998], "Marker ( 0.99900 99.90000 Hito 7-999 2 )");
}

TEST(ListMarkers, WorkingValuesHoldTheLastMarker) {
  // Not through Listed, whose copy would hide the values written back. Index 3 of 4 adds 0.0075 to
  // the longitude; the deltas are inexact in binary, hence the tolerance below.
  SegmentValues v = Segment(-58.5, -34.6, -58.49 - -58.5, -34.595 - -34.6, 1, 4, "Hito");
  RecordingOutput output;
  ListMarkers(output, v);
  ASSERT_EQ(output.Lines.size(), 3u);
  EXPECT_EQ(v.MarkerLine, output.Lines.back());
  EXPECT_EQ(v.MarkerLine, "Marker ( -58.49250 -34.59625 Hito3 2 )");
  EXPECT_NEAR(v.MarkerLon, -58.4925, 1e-12);
  EXPECT_NEAR(v.MarkerLat, -34.59625, 1e-12);
}

}  // namespace
}  // namespace rumbalis
