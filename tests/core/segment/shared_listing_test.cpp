// A receiver that takes its lines in blocks gets a long list from two threads; it must be the
// very list that one thread alone makes, and a receiver that gives up part-way must stop both
// threads cleanly. A receiver that takes its lines one by one gets them from one thread, and
// may give up too.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "core/segment/calculate_segment.h"
#include "core/segment/code_line_blocks.h"
#include "core/segment/internal/block_listing.h"
#include "core/segment/internal/list_markers.h"
#include "tests/core/plain_decimal.h"
#include "tests/core/segment/recording_output.h"

namespace rumbalis {
namespace {

using testing_support::IsPlainDecimal;

using testing_support::RecordingOutput;

struct LongSegment {
  const char* Name;
  SegmentTexts Texts;
};

// Long enough to be shared, with lengths that end inside a block.
const LongSegment kLongSegments[] = {
    {"Meridian", {"0", "0", "0", "360", "Hito"}},
    {"Diagonal", {"-58.5", "-34.6", "30.25", "41.125", "Ruta 7-"}},
    {"NegativeZeroLongitudes", {"0", "0", "-0.000001", "40", ""}},
};

void PrintTo(const LongSegment& segment, std::ostream* os) {
  *os << segment.Name;
}

class SharedListingTest : public testing::TestWithParam<LongSegment> {};

// Refuses the line after `limit` lines, as the window refuses a list too long.
class GivingUpOutput : public RecordingOutput {
 public:
  explicit GivingUpOutput(std::size_t limit) : limit_(limit) {}
  void AddCodeLine(const CodeLine& line) override {
    if (Lines.size() == limit_) throw std::length_error("enough");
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

  // At the first line, and at lines further on.
  for (std::size_t limit :
       {0u, kSharedBlockLines / 2, kSharedBlockLines + 10, 2 * kSharedBlockLines}) {
    SegmentValues values;
    GivingUpOutput output(limit);
    EXPECT_THROW(CalculateSegment(meridian, output, values), std::length_error);
    const std::vector<std::string> first_lines(alone.Lines.begin(),
                                               alone.Lines.begin() + static_cast<long>(limit));
    EXPECT_TRUE(output.Lines == first_lines) << limit;
    // The refused line was made: the working values hold it.
    EXPECT_EQ(values.MarkerLine, alone.Lines[limit]);
  }
}

// A receiver of blocks: each line becomes "line\n", and lines whose index ends in 7 are left
// out, as a map format leaves out markers it has no form for. Blocks may arrive from either
// thread; the receiver records them in the order they come.
class PreparingOutput : public RecordingOutput, public CodeLineBlocks {
 public:
  void AddCodeLine(const CodeLine&) override { ADD_FAILURE() << "a line came on its own"; }
  void AddCodeLines(const PreparedCodeLines& block) override {
    if (Blocks == RefuseBlock) throw std::length_error("enough");
    ++Blocks;
    LeftOut += block.LeftOut;
    std::string_view text = block.Text;
    for (auto end = text.find('\n'); end != std::string_view::npos; end = text.find('\n')) {
      Lines.emplace_back(text.substr(0, end));
      text.remove_prefix(end + 1);
    }
  }

  std::size_t Blocks = 0;
  std::size_t LeftOut = 0;
  std::size_t RefuseBlock = static_cast<std::size_t>(-1);  // the block to refuse, if any
  std::size_t FailToPrepareLine = 0;  // the index whose line cannot be prepared (name H)
  std::string SlowLineEnd;            // a line ending so is prepared slowly

 private:
  void PrepareCodeLine(const CodeLine& code_line, PreparedCodeLines& block) const override {
    const std::string_view line = code_line.Text;
    // The marked pieces are the line's own.
    const std::string pieces = "Marker ( " + std::string(code_line.Lon) + " " +
                               std::string(code_line.Lat) + " " + std::string(code_line.Name) +
                               std::string(code_line.Index) + " 2 )";
    if (line != pieces || code_line.Index.empty() ||
        code_line.Index.find_first_not_of("0123456789") != std::string_view::npos) {
      throw std::logic_error("the pieces do not match the line");
    }
    if (code_line.PlainCoordinates !=
        (IsPlainDecimal(code_line.Lon) && IsPlainDecimal(code_line.Lat))) {
      throw std::logic_error("the coordinates are not as plain as said");
    }
    if (line.ends_with("H" + std::to_string(FailToPrepareLine) + " 2 )")) {
      throw std::runtime_error("cannot prepare");
    }
    if (!SlowLineEnd.empty() && line.ends_with(SlowLineEnd)) {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    if (line.ends_with("7 2 )")) {
      ++block.LeftOut;
      return;
    }
    block.Text.append(line);
    block.Text += '\n';
  }
};

std::vector<std::string> WithoutIndicesEndingIn7(const std::vector<std::string>& lines) {
  std::vector<std::string> kept;
  for (const std::string& line : lines) {
    if (!line.ends_with("7 2 )")) kept.push_back(line);
  }
  return kept;
}

TEST_P(SharedListingTest, APreparingReceiverGetsEveryLineOnceInOrder) {
  SegmentValues prepared_values;
  PreparingOutput prepared;
  // The first block is late: the blocks after it must wait for it all the same.
  prepared.SlowLineEnd = " " + std::string(GetParam().Texts.MarkerName) + "1 2 )";
  CalculateSegment(GetParam().Texts, prepared, prepared_values);

  SegmentValues alone_values = prepared_values;
  RecordingOutput alone;  // takes its lines one by one, from this thread
  ListMarkers(alone, alone_values);

  ASSERT_GT(alone.Lines.size(), kLeastLinesToShare);
  EXPECT_TRUE(prepared.Lines == WithoutIndicesEndingIn7(alone.Lines));
  EXPECT_EQ(prepared.LeftOut, alone.Lines.size() - prepared.Lines.size());
  EXPECT_EQ(prepared.AnnouncedLines, alone.Lines.size());
  EXPECT_EQ(prepared.Blocks, (alone.Lines.size() + kSharedBlockLines - 1) / kSharedBlockLines);
  EXPECT_EQ(prepared_values.MarkerLine, alone.Lines.back());
  EXPECT_EQ(prepared_values.MarkerLon, alone_values.MarkerLon);
  EXPECT_EQ(prepared_values.MarkerLat, alone_values.MarkerLat);
}

INSTANTIATE_TEST_SUITE_P(LongSegments, SharedListingTest, testing::ValuesIn(kLongSegments),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(SharedListing, AReceiverThatRefusesABlockStopsBothThreads) {
  const SegmentTexts meridian = {"0", "0", "0", "360", "H"};
  RecordingOutput alone;
  CalculateSegment(meridian, alone);

  // The first block, the second (made while the first was), and a later one.
  for (std::size_t refused : {0u, 1u, 4u}) {
    SegmentValues values;
    PreparingOutput output;
    output.RefuseBlock = refused;
    EXPECT_THROW(CalculateSegment(meridian, output, values), std::length_error);
    const std::vector<std::string> handed_over(
        alone.Lines.begin(), alone.Lines.begin() + static_cast<long>(refused * kSharedBlockLines));
    EXPECT_TRUE(output.Lines == WithoutIndicesEndingIn7(handed_over)) << refused;
    // The refused block was made: the working values hold its last line.
    EXPECT_EQ(values.MarkerLine, alone.Lines[(refused + 1) * kSharedBlockLines - 1]);
  }
}

TEST(SharedListing, AFailureToPrepareALineReachesTheCaller) {
  // In two neighbouring blocks, which the two threads make side by side.
  for (std::size_t line : {5000u, 5000u + kSharedBlockLines}) {
    PreparingOutput output;
    output.FailToPrepareLine = line;
    EXPECT_THROW(CalculateSegment({"0", "0", "0", "360", "H"}, output), std::runtime_error);
    EXPECT_LT(output.Lines.size(), line);
  }
}

// Counts what arrives, without keeping it.
class CountingBlocksOutput : public RecordingOutput, public CodeLineBlocks {
 public:
  void AddCodeLine(const CodeLine&) override { ADD_FAILURE() << "a line came on its own"; }
  void AddCodeLines(const PreparedCodeLines& block) override {
    ++Blocks;
    LargestBlock = std::max(LargestBlock, block.Text.size());
  }
  void PrepareCodeLine(const CodeLine& line, PreparedCodeLines& block) const override {
    block.Text.append(line.Text);
  }

  std::size_t Blocks = 0;
  std::size_t LargestBlock = 0;
};

// A short list takes the path of a long one, on one thread: whole blocks.
TEST(SharedListing, AShortListComesAsOneBlock) {
  CountingBlocksOutput output;
  CalculateSegment({"-58.5", "-34.6", "-58.49", "-34.595", "Hito"}, output);
  EXPECT_EQ(output.Blocks, 1u);
  EXPECT_EQ(output.AnnouncedLines, 3u);
}

// A name of 10 KB would make blocks of 10 MB for each thread: such blocks hold fewer lines.
TEST(SharedListing, VeryLongLinesComeInSmallerBlocks) {
  const std::string name(10000, 'N');
  const SegmentTexts texts = {"0", "0", "0", "40", name};  // 17,775 lines
  CountingBlocksOutput output;
  CalculateSegment(texts, output);
  EXPECT_LE(output.LargestBlock, kLargestBlockBytes);
  EXPECT_GT(output.Blocks, 17775u / kSharedBlockLines);
}

}  // namespace
}  // namespace rumbalis
