// The common part of the map formats (csv, gpx, geojson): each marker line becomes one point
// with the line's own coordinate texts, and a marker whose texts have no valid form in the
// format is counted and left out, so that the document is never broken.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "format_output.h"
#include "marker_fields.h"

namespace rumbalis::cli {

class MapOutput : public FormatOutput {
 public:
  void BeginSegment(std::string_view marker_name) final {
    name_length_ = marker_name.size();
    SetMarkerName(marker_name);
  }
  void AddCodeLine(std::string_view line) final;
  std::uint64_t LeftOut() const final { return left_out_; }

 protected:
  // Every marker of the coming segment is named `marker_name` followed by its index: a
  // format prepares the name once per segment, not once per marker.
  virtual void SetMarkerName(std::string_view marker_name) = 0;
  // Whether the texts have a valid form in this format; by default, both plain decimals.
  virtual bool Accepts(const MarkerFields& marker) const;
  // The same for texts known to be plain decimals; by default, yes.
  virtual bool AcceptsPlain(const MarkerFields& marker) const {
    static_cast<void>(marker);
    return true;
  }
  virtual void WriteMarker(const MarkerFields& marker) = 0;

  // For a format that prepares lines on another thread: the marker of `line` when the format
  // accepts it; otherwise nothing, and the line is counted as left out in `block`.
  std::optional<MarkerFields> AcceptedMarker(const CodeLine& line, PreparedCodeLines& block) const;
  void CountLeftOut(std::uint64_t count) { left_out_ += count; }

 private:
  std::size_t name_length_ = 0;
  std::uint64_t left_out_ = 0;
};

}  // namespace rumbalis::cli
