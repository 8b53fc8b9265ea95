#include "geojson_output.h"

#include "json_string.h"

namespace rumbalis::cli {

void GeoJsonOutput::BeginDocument() {
  out_.Append(R"({"type":"FeatureCollection","features":[)");
}

void GeoJsonOutput::EndDocument() {
  out_.Append("\n]}\n");
}

// The index is digits, so it can follow the escaped name inside the same string.
void GeoJsonOutput::SetMarkerName(std::string_view marker_name) {
  name_start_ = JsonString(marker_name);
  name_start_.pop_back();
}

// The coordinate texts are plain decimals (MapOutput checked them), which are JSON numbers
// as they stand: the digits are exactly those of the marker line.
void GeoJsonOutput::WriteMarker(const MarkerFields& marker) {
  out_.Append(separator_);
  separator_ = ",\n";
  out_.Append(R"({"type":"Feature","geometry":{"type":"Point","coordinates":[)");
  out_.Append(marker.lon);
  out_.Append(',');
  out_.Append(marker.lat);
  out_.Append(R"(]},"properties":{"name":)");
  out_.Append(name_start_);
  out_.Append(marker.index);
  out_.Append("\"}}");
}

}  // namespace rumbalis::cli
