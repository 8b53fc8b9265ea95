#include "core/segment/internal/list_markers.h"

#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <thread>

#include "core/segment/calculate_segment.h"
#include "core/segment/internal/marker_line_builder.h"

namespace rumbalis {
namespace {

// Keeps the working values on the last marker handed over, however the listing ends.
class LastMarker {
 public:
  explicit LastMarker(SegmentValues& v) : v_(v) {}
  // Copies the last line, before the storage it lies in is used again.
  ~LastMarker() {
    if (handed_over_) v_.MarkerLine.assign(line_);
  }
  LastMarker(const LastMarker&) = delete;
  LastMarker& operator=(const LastMarker&) = delete;

  void HandedOver(double lon, double lat, std::string_view line) {
    v_.MarkerLon = lon;
    v_.MarkerLat = lat;
    line_ = line;
    handed_over_ = true;
  }

 private:
  SegmentValues& v_;
  std::string_view line_;
  bool handed_over_ = false;
};

bool ListsMarkers(const SegmentValues& v) {
  return v.WholeKm >= 0 && v.WholeKm <= kLargestListedWholeKm && v.MarkerCount >= 2;
}

}  // namespace

void ListMarkersInOrder(SegmentOutput& output, SegmentValues& v) {
  if (!ListsMarkers(v)) return;
  const auto count = static_cast<std::uint32_t>(v.MarkerCount);
  MarkerLineBuilder builder(v);
  LastMarker last(v);  // ends before the builder
  std::array<MarkerPosition, 256> positions;
  for (std::uint32_t first = 1; first < count; first += positions.size()) {
    const std::span<MarkerPosition> batch(positions.data(),
                                          std::min<std::size_t>(positions.size(), count - first));
    builder.PositionsFrom(first, batch);
    for (std::uint32_t i = 0; i < batch.size(); ++i) {
      const Marker marker = builder.Build(first + i, batch[i]);
      last.HandedOver(marker.lon, marker.lat, marker.line.text);
      output.AddCodeLine(marker.line.text);
    }
  }
}

// A receiver that takes its lines one by one gets them from this thread: handing lines made
// on another processor over to this one costs more than making them here.
void ListMarkers(SegmentOutput& output, SegmentValues& v) {
  if (!ListsMarkers(v)) return;
  const CodeLinePreparer* preparer = output.Preparer();
  if (preparer == nullptr || static_cast<std::uint32_t>(v.MarkerCount) - 1 < kLeastLinesToShare ||
      std::thread::hardware_concurrency() < 2) {
    return ListMarkersInOrder(output, v);
  }
  ListPreparedBlocksInTurn(output, *preparer, v);
}

}  // namespace rumbalis
