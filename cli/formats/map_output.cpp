#include "cli/formats/map_output.h"

namespace rumbalis::cli {

void MapOutput::AddCodeLine(std::string_view line) {
  const MarkerFields marker = SplitMarkerLine(line, name_length_);
  if (!Accepts(marker)) {
    ++left_out_;
    return;
  }
  WriteMarker(marker);
}

bool MapOutput::Accepts(const MarkerFields& marker) const {
  return IsPlainDecimal(marker.lon) && IsPlainDecimal(marker.lat);
}

void PreparingMapOutput::WriteMarker(const MarkerFields& marker) {
  marker_text_.clear();
  AppendMarker(marker, marker_text_);
  Emit(marker_text_, /*large=*/false);
}

// The line's own pieces: a text in exponent form may have a blank in front, where the line
// split would drop it, but no such text is accepted either way.
void PreparingMapOutput::Prepare(const CodeLine& line, PreparedCodeLines& block) const {
  const MarkerFields marker{line.lon, line.lat, line.index};
  if (line.plain_coordinates ? AcceptsPlain(marker) : Accepts(marker)) {
    AppendMarker(marker, block.text);
  } else {
    ++block.left_out;
  }
}

void PreparingMapOutput::AddPreparedCodeLines(const PreparedCodeLines& block) {
  CountLeftOut(block.left_out);
  Emit(block.text, /*large=*/true);
}

void PreparingMapOutput::Emit(std::string_view text, bool large) {
  if (large) {
    out_.WriteThrough(text);
  } else {
    out_.Append(text);
  }
}

}  // namespace rumbalis::cli
