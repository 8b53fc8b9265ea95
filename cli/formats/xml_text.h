// Texts from the input as the XML formats write them: made valid for XML 1.0
// (utf8_text.h), then escaped, a carriage return as a character reference (pugixml and the
// other writers would leave it, and every XML reader turns it into a line feed).
#pragma once

#include <string>
#include <string_view>

namespace rumbalis::cli {

// A marker's base name, which its index follows.
std::string XmlMarkerName(std::string_view name);

// A waypoint's or a segment's name, which rumbalis-cli reads back from its own documents: a
// route's reader drops blanks at either end of a name and reads a line break in it as a
// blank, so those are written as character references, which it keeps.
std::string XmlWaypointName(std::string_view name);

}  // namespace rumbalis::cli
