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

// The line's own pieces: a text in exponent form may have a blank in front, where the line
// split would drop it, but no such text is accepted either way.
std::optional<MarkerFields> MapOutput::AcceptedMarker(const CodeLine& line,
                                                      PreparedCodeLines& block) const {
  const MarkerFields marker{line.lon, line.lat, line.index};
  if (line.plain_coordinates ? AcceptsPlain(marker) : Accepts(marker)) return marker;
  ++block.left_out;
  return std::nullopt;
}

bool MapOutput::Accepts(const MarkerFields& marker) const {
  return IsPlainDecimal(marker.lon) && IsPlainDecimal(marker.lat);
}

}  // namespace rumbalis::cli
