// GeoJSON: a FeatureCollection with one Point feature per marker, coordinates in longitude,
// latitude order as the marker line's texts, and the marker's name as its "name" property.
// One feature per line, so that the document streams.
#pragma once

#include <string>
#include <string_view>

#include "map_output.h"
#include "output_buffer.h"

namespace rumbalis::cli {

class GeoJsonOutput : public MapOutput, private CodeLinePreparer {
 public:
  explicit GeoJsonOutput(OutputBuffer& out) : out_(out) {}

  void BeginDocument() override;
  void EndDocument() override;
  const CodeLinePreparer* Preparer() const override { return this; }
  void AddPreparedCodeLines(const PreparedCodeLines& block) override;

 private:
  void SetMarkerName(std::string_view marker_name) override;
  void WriteMarker(const MarkerFields& marker) override;
  // Each prepared feature comes after its separator, ",\n".
  void Prepare(const CodeLine& line, PreparedCodeLines& block) const override;
  void AppendFeature(const MarkerFields& marker, std::string_view start, PreparedText& text) const;

  OutputBuffer& out_;
  std::string name_start_;  // from the end of the coordinates to the escaped name, unclosed
  std::string_view separator_ = "\n";  // before the next feature
  PreparedText feature_;               // reused for each feature
};

}  // namespace rumbalis::cli
