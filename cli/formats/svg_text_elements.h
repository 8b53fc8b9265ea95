// The picture's elements that carry texts from the input (names and coordinate texts) or
// made for the caption. pugixml writes them and escapes what XML needs escaped; each kind is
// a small document made once, whose values are replaced for each element written.
#pragma once

#include <pugixml.hpp>
#include <string>
#include <string_view>

#include "cli/formats/map_view.h"
#include "cli/formats/xml_buffer_writer.h"
#include "cli/output_buffer.h"

namespace rumbalis::cli {

class SvgTextElements {
 public:
  explicit SvgTextElements(OutputBuffer& out);
  SvgTextElements(const SvgTextElements&) = delete;
  SvgTextElements& operator=(const SvgTextElements&) = delete;

  // The texts are valid UTF-8 with only the characters XML allows.
  void Marker(PixelPoint at, const std::string& title);
  // A larger dot at `at`, labelled at `label_at`, its label ending there when `label_before`.
  void Waypoint(PixelPoint at, PixelPoint label_at, bool label_before, const std::string& label,
                const std::string& title);
  void CaptionLine(PixelPoint at, const std::string& text);

 private:
  void Print(const pugi::xml_node& element);

  OutputBuffer& out_;
  XmlBufferWriter writer_;

  pugi::xml_document marker_document_;
  pugi::xml_attribute marker_x_;
  pugi::xml_attribute marker_y_;
  pugi::xml_node marker_title_;

  pugi::xml_document waypoint_document_;
  pugi::xml_node waypoint_title_;
  pugi::xml_attribute waypoint_x_;
  pugi::xml_attribute waypoint_y_;
  pugi::xml_attribute label_x_;
  pugi::xml_attribute label_y_;
  pugi::xml_attribute label_anchor_;
  pugi::xml_node label_;

  pugi::xml_document caption_document_;
  pugi::xml_attribute caption_x_;
  pugi::xml_attribute caption_y_;
  pugi::xml_node caption_;
};

}  // namespace rumbalis::cli
