// GPX 1.1: one waypoint (wpt) per marker, with the marker line's coordinate texts as its lat
// and lon attributes and the marker's name, escaped once per segment, as its name element.
// pugixml writes each waypoint, so that the document streams one waypoint at a time.
#pragma once

#include <pugixml.hpp>
#include <string>
#include <string_view>

#include "cli/formats/map_output.h"
#include "cli/formats/xml_buffer_writer.h"
#include "cli/output_buffer.h"

namespace rumbalis::cli {

class GpxOutput : public MapOutput {
 public:
  explicit GpxOutput(OutputBuffer& out);

  void BeginDocument() override;
  void EndDocument() override;

 private:
  void AddCodeLine(const CodeLine& line) override;
  void SetMarkerName(std::string_view marker_name) override;
  // GPX allows latitudes from -90 to 90 and longitudes from -180 up to 180, excluded.
  bool Accepts(const CodeLine& line) const override { return IsOnTheGlobe(line); }

  OutputBuffer& out_;
  XmlBufferWriter writer_;
  pugi::xml_document waypoint_document_;  // one wpt, its values replaced for each marker
  pugi::xml_node waypoint_;
  pugi::xml_attribute lat_;
  pugi::xml_attribute lon_;
  pugi::xml_node name_;
  std::string base_name_;
  std::string text_;  // a NUL-terminated copy for pugixml, reused
};

}  // namespace rumbalis::cli
