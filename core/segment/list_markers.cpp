/*
 * Decides how the marker lines reach the receiver. A check of the stored count comes first and may
 * end the listing without a call; then a receiver that also implements CodeLineBlocks is served by
 * ListInBlocks, and others get their lines one by one on this thread.
 */
#include "core/segment/internal/list_markers.h"

#include <algorithm>
#include <array>
#include <span>
#include <string>

#include "core/segment/code_line_blocks.h"
#include "core/segment/internal/block_listing.h"
#include "core/segment/internal/marker_line_builder.h"

namespace rumbalis {
namespace {

// Keeps the working values on the last marker handed over, however the listing ends.
class LastMarker {
 public:
  explicit LastMarker(SegmentValues& v) : v_(v) {}
  // Copies the last line, before the storage it lies in is used again.
  ~LastMarker() {
    // With no line handed over, MarkerLine keeps its earlier text.
    if (handed_over_) v_.MarkerLine.assign(line_);
  }
  LastMarker(const LastMarker&) = delete;
  LastMarker& operator=(const LastMarker&) = delete;

  void HandedOver(const CodeLine& line) {
    v_.MarkerLon = line.MarkerLon;
    v_.MarkerLat = line.MarkerLat;
    line_ = line.Text;
    handed_over_ = true;
  }

 private:
  SegmentValues& v_;
  std::string_view line_;
  bool handed_over_ = false;
};

bool ListsMarkers(const SegmentValues& v) {
  // At the limit, 536870911 * 4 = 2147483644 still fits a signed 32-bit count; one kilometre more
  // would not.
  return v.WholeKm >= 0 && v.WholeKm <= kLargestListedWholeKm && v.MarkerCount >= 2;
}

void ListLineByLine(SegmentOutput& output, SegmentValues& v) {
  const auto count = static_cast<std::uint32_t>(v.MarkerCount);
  MarkerLineBuilder builder(v);
  LastMarker last(v);  // ends before the builder
  std::array<MarkerPosition, 256> positions;
  for (std::uint32_t first = 1; first < count; first += positions.size()) {
    // The last batch may be short: a count of 300 gives markers 1 to 256, then 257 to 299.
    const std::span<MarkerPosition> batch(positions.data(),
                                          std::min<std::size_t>(positions.size(), count - first));
    builder.PositionsFrom(first, batch);
    for (std::uint32_t i = 0; i < batch.size(); ++i) {
      const CodeLine line = builder.Build(first + i, batch[i]);
      if (first + i == 1) output.ExpectCodeLines(count - 1, line.Text.size());
      // Recorded before the call, so a line the receiver refuses by raising still counts as the
      // last.
      last.HandedOver(line);
      output.AddCodeLine(line);
    }
  }
}

}  // namespace

void ListMarkers(SegmentOutput& output, SegmentValues& v) {
  if (!ListsMarkers(v)) return;
  if (auto* blocks = dynamic_cast<CodeLineBlocks*>(&output)) {
    return ListInBlocks(output, *blocks, v);
  }
  ListLineByLine(output, v);
}

}  // namespace rumbalis
