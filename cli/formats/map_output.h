// The common part of the map formats (csv, gpx, kml, geojson, svg): each marker line becomes
// one point with the line's own coordinate texts, and a marker whose texts have no valid form
// in the format is counted and left out, so that the document is never broken.
#pragma once

#include <cstdint>
#include <string_view>

#include "cli/formats/format_output.h"
#include "core/segment/segment_output.h"

namespace rumbalis::cli {

class MapOutput : public FormatOutput {
 public:
  void BeginSegment(std::string_view marker_name) override { SetMarkerName(marker_name); }
  std::uint64_t LeftOut() const final { return left_out_; }

 protected:
  // Every marker of the coming segment is named `marker_name` followed by its index: a
  // format prepares the name once per segment, not once per marker.
  virtual void SetMarkerName(std::string_view marker_name) = 0;
  // Whether the marker has a valid form in this format; by default, when both coordinate
  // texts are plain decimals.
  virtual bool Accepts(const CodeLine& line) const { return line.PlainCoordinates; }

  void CountLeftOut(std::uint64_t count) { left_out_ += count; }

 private:
  std::uint64_t left_out_ = 0;
};

// Whether the marker's coordinate texts are plain decimals of a place on the globe: latitude
// from -90 to 90, longitude from -180 up to 180, excluded (where 180 is -180 again).
bool IsOnTheGlobe(const CodeLine& line);

}  // namespace rumbalis::cli
