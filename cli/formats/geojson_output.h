// GeoJSON: a FeatureCollection with one Point feature per marker, coordinates in longitude,
// latitude order as the marker line's texts, and the marker's name as its "name" property.
// One feature per line, so that the document streams.
#pragma once

#include <string>
#include <string_view>

#include "cli/formats/map_output.h"

namespace rumbalis::cli {

class GeoJsonOutput : public PreparingMapOutput {
 public:
  explicit GeoJsonOutput(OutputBuffer& out) : PreparingMapOutput(out) {}

  void BeginDocument() override;
  void EndDocument() override;

 private:
  void SetMarkerName(std::string_view marker_name) override;
  // Each feature comes after its separator, ",\n".
  void AppendMarker(const CodeLine& line, PreparedText& text) const override;
  void Emit(std::string_view text) override;

  std::string name_start_;  // from the end of the coordinates to the escaped name, unclosed
  std::string_view separator_ = "\n";  // before the next feature
};

}  // namespace rumbalis::cli
