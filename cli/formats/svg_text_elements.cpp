/*
 * Keeps one pugixml tree for each kind of element and reuses it as a template. The constructor
 * builds the trees and keeps handles to the parts that vary; each drawing method fills those
 * handles and prints the tree's root element to the shared output buffer.
 */
#include "cli/formats/svg_text_elements.h"

#include "cli/formats/svg_number.h"

namespace rumbalis::cli {
namespace {

constexpr char kMarkerRadius[] = "3.5";
constexpr char kWaypointRadius[] = "6";

pugi::xml_node TextChild(pugi::xml_node parent, const char* name) {
  // Returns the text node inside the new element, since that node's value is what gets replaced
  // later.
  return parent.append_child(name).append_child(pugi::node_pcdata);
}

}  // namespace

// The order of the append calls is the order in the printed output. The handles refer into the
// documents held by this object, so they are usable only while those documents keep their nodes.
SvgTextElements::SvgTextElements(OutputBuffer& out) : out_(out), writer_(out) {
  pugi::xml_node marker = marker_document_.append_child("circle");
  marker.append_attribute("class") = "marker";
  marker_x_ = marker.append_attribute("cx");
  marker_y_ = marker.append_attribute("cy");
  marker.append_attribute("r") = kMarkerRadius;
  marker_title_ = TextChild(marker, "title");

  pugi::xml_node waypoint = waypoint_document_.append_child("g");
  waypoint.append_attribute("class") = "waypoint";
  waypoint_title_ = TextChild(waypoint, "title");
  // The circle comes before the text, so the label is painted over the dot where they overlap.
  pugi::xml_node dot = waypoint.append_child("circle");
  waypoint_x_ = dot.append_attribute("cx");
  waypoint_y_ = dot.append_attribute("cy");
  dot.append_attribute("r") = kWaypointRadius;
  pugi::xml_node label = waypoint.append_child("text");
  label_x_ = label.append_attribute("x");
  label_y_ = label.append_attribute("y");
  label_anchor_ = label.append_attribute("text-anchor");
  label_ = label.append_child(pugi::node_pcdata);

  pugi::xml_node caption = caption_document_.append_child("text");
  caption.append_attribute("class") = "caption";
  caption_x_ = caption.append_attribute("x");
  caption_y_ = caption.append_attribute("y");
  caption_ = caption.append_child(pugi::node_pcdata);
}

// Values from the previous marker stay in the tree, so each varying part must be set before
// printing.
void SvgTextElements::Marker(PixelPoint at, const std::string& title) {
  marker_x_.set_value(PixelText(at.X).c_str());
  marker_y_.set_value(PixelText(at.Y).c_str());
  marker_title_.set_value(title.c_str());
  Print(marker_document_.first_child());
}

void SvgTextElements::Waypoint(PixelPoint at, PixelPoint label_at, bool label_before,
                               const std::string& label, const std::string& title) {
  waypoint_title_.set_value(title.c_str());
  waypoint_x_.set_value(PixelText(at.X).c_str());
  waypoint_y_.set_value(PixelText(at.Y).c_str());
  label_x_.set_value(PixelText(label_at.X).c_str());
  label_y_.set_value(PixelText(label_at.Y).c_str());
  // "end" makes the text finish at its x position, so a label placed left of the dot extends away
  // from it.
  label_anchor_.set_value(label_before ? "end" : "start");
  label_.set_value(label.c_str());
  Print(waypoint_document_.first_child());
}

void SvgTextElements::CaptionLine(PixelPoint at, const std::string& text) {
  caption_x_.set_value(PixelText(at.X).c_str());
  caption_y_.set_value(PixelText(at.Y).c_str());
  caption_.set_value(text.c_str());
  Print(caption_document_.first_child());
}

// pugixml escapes "&", "<" and ">" in text, and also quotes and line ends in attributes.
void SvgTextElements::Print(const pugi::xml_node& element) {
  // Raw format adds no indentation or line break, so the newline is appended separately; writer
  // and buffer share one destination, which keeps the two in order.
  element.print(writer_, "", pugi::format_raw, pugi::encoding_utf8);
  out_.Append('\n');
}

}  // namespace rumbalis::cli
