#include "map_output.h"

namespace rumbalis::cli {

void MapOutput::AddCodeLine(std::string_view line) {
  const MarkerFields marker = SplitMarkerLine(line, name_length_);
  if (!Accepts(marker)) {
    ++left_out_;
    return;
  }
  WriteMarker(marker);
}

std::optional<MarkerFields> MapOutput::AcceptedMarker(std::string_view line,
                                                      PreparedCodeLines& block) const {
  const MarkerFields marker = SplitMarkerLine(line, name_length_);
  if (Accepts(marker)) return marker;
  ++block.left_out;
  return std::nullopt;
}

bool MapOutput::Accepts(const MarkerFields& marker) const {
  return IsPlainDecimal(marker.lon) && IsPlainDecimal(marker.lat);
}

}  // namespace rumbalis::cli
