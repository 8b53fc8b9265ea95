#include "cli/formats/geojson_output.h"

#include "cli/formats/coordinate_text.h"
#include "cli/formats/json_string.h"

namespace rumbalis::cli {

void GeoJsonOutput::BeginDocument() {
  out_.Append(R"({"type":"FeatureCollection","features":[)");
}

void GeoJsonOutput::EndDocument() {
  out_.Append("\n]}\n");
}

constexpr std::string_view kFeatureSeparator = ",\n";
constexpr std::string_view kSeparatedFeatureStart =
    ",\n"
    R"({"type":"Feature","geometry":{"type":"Point","coordinates":[)";

bool GeoJsonOutput::Holds(const Waypoint& waypoint) const {
  return IsJsonNumberText(waypoint.Lon) && IsJsonNumberText(waypoint.Lat);
}

// The name is escaped once for the segment and its markers. The index is digits, so it can
// follow the escaped name inside the same string.
void GeoJsonOutput::SetMarkerName(std::string_view marker_name) {
  name_ = JsonString(marker_name);
  name_start_ = R"(]},"properties":{"name":)";
  name_start_.append(name_);
  name_start_.pop_back();
}

// After SetMarkerName, which escaped the marker name.
void GeoJsonOutput::WriteSegment(const SegmentEnds& ends, std::string_view) {
  out_.Append(separator_);
  separator_ = kFeatureSeparator;
  out_.Append(R"({"type":"Feature","properties":{"name":)" + name_ +
              R"(,"kind":"segment"},"geometry":{"type":"LineString","coordinates":[[)" +
              ends.StartLon() + "," + ends.StartLat() + "],[" + ends.ArrivalLon() + "," +
              ends.ArrivalLat() + "]]}}");
}

// The first feature of the document takes the separator that belongs there instead.
void GeoJsonOutput::Emit(std::string_view text) {
  if (text.empty()) return;
  out_.Append(separator_);
  separator_ = kFeatureSeparator;
  PreparingMapOutput::Emit(text.substr(kFeatureSeparator.size()));
}

// The coordinate texts are plain decimals (MapOutput checked them), which are JSON numbers
// as they stand: the digits are exactly those of the marker line.
// Few pieces, each as long as it can be: a row's worth of short appends costs more than the
// copying.
void GeoJsonOutput::AppendMarker(const CodeLine& line, PreparedText& text) const {
  text.append(kSeparatedFeatureStart);
  text.append(line.Lon);
  text += ',';
  text.append(line.Lat);
  text.append(name_start_);
  text.append(line.Index);
  text.append("\"}}");
}

}  // namespace rumbalis::cli
