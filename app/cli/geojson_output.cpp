#include "geojson_output.h"

#include "json_string.h"

namespace rumbalis::cli {

void GeoJsonOutput::BeginDocument() {
  out_.Append(R"({"type":"FeatureCollection","features":[)");
}

void GeoJsonOutput::EndDocument() {
  out_.Append("\n]}\n");
}

constexpr std::string_view kFeatureSeparator = ",\n";
constexpr std::string_view kFeatureStart =
    R"({"type":"Feature","geometry":{"type":"Point","coordinates":[)";
constexpr std::string_view kSeparatedFeatureStart =
    ",\n"
    R"({"type":"Feature","geometry":{"type":"Point","coordinates":[)";

// The index is digits, so it can follow the escaped name inside the same string.
void GeoJsonOutput::SetMarkerName(std::string_view marker_name) {
  name_start_ = R"(]},"properties":{"name":)";
  name_start_.append(JsonString(marker_name));
  name_start_.pop_back();
}

void GeoJsonOutput::WriteMarker(const MarkerFields& marker) {
  out_.Append(separator_);
  separator_ = kFeatureSeparator;
  feature_.clear();
  AppendFeature(marker, kFeatureStart, feature_);
  out_.Append(feature_);
}

void GeoJsonOutput::Prepare(const CodeLine& line, PreparedCodeLines& block) const {
  if (const auto marker = AcceptedMarker(line, block)) {
    AppendFeature(*marker, kSeparatedFeatureStart, block.text);
  }
}

// The first feature of the document takes the separator that belongs there instead.
void GeoJsonOutput::AddPreparedCodeLines(const PreparedCodeLines& block) {
  CountLeftOut(block.left_out);
  if (block.text.empty()) return;
  out_.Append(separator_);
  separator_ = kFeatureSeparator;
  out_.WriteThrough(std::string_view(block.text).substr(kFeatureSeparator.size()));
}

// The coordinate texts are plain decimals (MapOutput checked them), which are JSON numbers
// as they stand: the digits are exactly those of the marker line.
// Few pieces, each as long as it can be: a row's worth of short appends costs more than the
// copying.
void GeoJsonOutput::AppendFeature(const MarkerFields& marker, std::string_view start,
                                  PreparedText& text) const {
  text.append(start);
  text.append(marker.lon);
  text += ',';
  text.append(marker.lat);
  text.append(name_start_);
  text.append(marker.index);
  text.append("\"}}");
}

}  // namespace rumbalis::cli
