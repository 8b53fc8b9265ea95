// A long list is shared between two threads; it must be the very list that one thread alone
// makes, and an output that gives up part-way must stop both threads cleanly.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/calculate_segment.h"
#include "core/list_markers_in_order.h"
#include "recording_output.h"

namespace rumbalis {
namespace {

using testing_support::RecordingOutput;

struct LongSegment {
  const char* name;
  SegmentTexts texts;
};

// Long enough to be shared, with lengths that end inside a block.
const LongSegment kLongSegments[] = {
    {"Meridian", {"0", "0", "0", "360", "Hito"}},
    {"Diagonal", {"-58.5", "-34.6", "30.25", "41.125", "Ruta 7-"}},
    {"NegativeZeroLongitudes", {"0", "0", "-0.000001", "40", ""}},
};

void PrintTo(const LongSegment& segment, std::ostream* os) { *os << segment.name; }

class SharedListingTest : public testing::TestWithParam<LongSegment> {};

TEST_P(SharedListingTest, GivesTheSameLinesAndWorkingValuesAsOneThread) {
  SegmentValues shared_values;
  RecordingOutput shared;
  CalculateSegment(GetParam().texts, shared, shared_values);

  SegmentValues alone_values = shared_values;
  alone_values.MarkerLine.clear();
  RecordingOutput alone;
  ListMarkersInOrder(alone, alone_values);

  ASSERT_GT(alone.lines.size(), 4u * 4096u) << "long enough to be shared between threads";
  EXPECT_TRUE(shared.lines == alone.lines);
  EXPECT_EQ(shared_values.MarkerLine, alone_values.MarkerLine);
  EXPECT_EQ(shared_values.MarkerLine, alone.lines.back());
  EXPECT_EQ(shared_values.MarkerLon, alone_values.MarkerLon);
  EXPECT_EQ(shared_values.MarkerLat, alone_values.MarkerLat);
}

INSTANTIATE_TEST_SUITE_P(LongSegments, SharedListingTest, testing::ValuesIn(kLongSegments),
                         [](const auto& info) { return std::string(info.param.name); });

// Refuses the line after `limit` lines, as the window refuses a list too long.
class GivingUpOutput : public RecordingOutput {
 public:
  explicit GivingUpOutput(std::size_t limit) : limit_(limit) {}
  void AddCodeLine(std::string_view line) override {
    if (lines.size() == limit_) throw std::length_error("enough");
    RecordingOutput::AddCodeLine(line);
  }

 private:
  std::size_t limit_;
};

TEST(SharedListing, AnOutputThatGivesUpStopsTheListingOnTheLineItRefused) {
  const SegmentTexts meridian = {"0", "0", "0", "360", "H"};
  SegmentValues alone_values;
  RecordingOutput alone;
  CalculateSegment(meridian, alone, alone_values);

  // At the first line, inside the first block, inside a block the other thread built, and
  // just after a block handed over whole.
  for (std::size_t limit : {0u, 1000u, 4096u + 10u, 8192u}) {
    SegmentValues values;
    GivingUpOutput output(limit);
    EXPECT_THROW(CalculateSegment(meridian, output, values), std::length_error);
    const std::vector<std::string> first_lines(alone.lines.begin(),
                                               alone.lines.begin() + static_cast<long>(limit));
    EXPECT_TRUE(output.lines == first_lines) << limit;
    // The refused line was made: the working values hold it.
    EXPECT_EQ(values.MarkerLine, alone.lines[limit]);
  }
}

}  // namespace
}  // namespace rumbalis
