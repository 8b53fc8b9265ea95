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

void GeoJsonOutput::ShowWaypoint(const Waypoint& waypoint) {
  const bool valid = IsJsonNumberText(waypoint.Lon) && IsJsonNumberText(waypoint.Lat);
  ends_.Show(waypoint.Lon, waypoint.Lat, valid);
  if (!valid) ++waypoints_left_out_;
}

// The index is digits, so it can follow the escaped name inside the same string.
void GeoJsonOutput::SetMarkerName(std::string_view marker_name) {
  const std::string name = JsonString(marker_name);
  name_start_ = R"(]},"properties":{"name":)";
  name_start_.append(name);
  name_start_.pop_back();
  if (!ends_.Writable()) return;
  out_.Append(separator_);
  separator_ = kFeatureSeparator;
  out_.Append(R"({"type":"Feature","properties":{"name":)" + name +
              R"(,"kind":"segment"},"geometry":{"type":"LineString","coordinates":[[)" +
              ends_.StartLon() + "," + ends_.StartLat() + "],[" + ends_.ArrivalLon() + "," +
              ends_.ArrivalLat() + "]]}}");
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
