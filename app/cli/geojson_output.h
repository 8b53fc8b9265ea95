// GeoJSON: a FeatureCollection with one Point feature per marker, coordinates in longitude,
// latitude order as the marker line's texts, and the marker's name as its "name" property.
// One feature per line, so that the document streams.
#pragma once

#include <string>
#include <string_view>

#include "map_output.h"
#include "output_buffer.h"

namespace rumbalis::cli {

class GeoJsonOutput : public MapOutput {
 public:
  explicit GeoJsonOutput(OutputBuffer& out) : out_(out) {}

  void BeginDocument() override;
  void EndDocument() override;

 private:
  void SetMarkerName(std::string_view marker_name) override;
  void WriteMarker(const MarkerFields& marker) override;

  OutputBuffer& out_;
  std::string name_start_;  // the escaped name string without its closing quote
  std::string_view separator_ = "\n";
};

}  // namespace rumbalis::cli
