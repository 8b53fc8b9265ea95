#include "cli/formats/gpx_output.h"

#include "cli/formats/utf8_text.h"

namespace rumbalis::cli {
namespace {

// The document's fixed frame holds nothing that needs escaping, nor do the coordinate texts
// (plain decimals) and the marker index (digits).
constexpr std::string_view kDocumentStart =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<gpx xmlns=\"http://www.topografix.com/GPX/1/1\" version=\"1.1\" creator=\"rumbalis-cli\">\n";
constexpr std::string_view kDocumentEnd = "</gpx>\n";

// pugixml escapes "<", "&" and ">" but writes a carriage return as it is, and every XML
// reader turns that into a line feed. The name is escaped here instead, a carriage return as
// a character reference, and pugixml writes it as it stands.
std::string EscapedText(std::string_view text) {
  std::string escaped;
  escaped.reserve(text.size());
  for (const char c : text) {
    switch (c) {
      case '&':
        escaped += "&amp;";
        break;
      case '<':
        escaped += "&lt;";
        break;
      case '>':
        escaped += "&gt;";
        break;
      case '\r':
        escaped += "&#13;";
        break;
      default:
        escaped += c;
    }
  }
  return escaped;
}

}  // namespace

GpxOutput::GpxOutput(OutputBuffer& out) : out_(out), writer_(out) {
  waypoint_ = waypoint_document_.append_child("wpt");
  lat_ = waypoint_.append_attribute("lat");
  lon_ = waypoint_.append_attribute("lon");
  name_ = waypoint_.append_child("name").append_child(pugi::node_pcdata);
}

void GpxOutput::BeginDocument() {
  out_.Append(kDocumentStart);
}

void GpxOutput::EndDocument() {
  out_.Append(kDocumentEnd);
}

void GpxOutput::SetMarkerName(std::string_view marker_name) {
  base_name_ = EscapedText(ReplaceInvalidCharacters(marker_name, AllowedCharacters::kXml));
}

void GpxOutput::AddCodeLine(const CodeLine& line) {
  if (!Accepts(line)) return CountLeftOut(1);
  lat_.set_value(text_.assign(line.Lat).c_str());
  lon_.set_value(text_.assign(line.Lon).c_str());
  name_.set_value(text_.assign(base_name_).append(line.Index).c_str());
  waypoint_.print(writer_, " ", pugi::format_indent | pugi::format_no_escapes, pugi::encoding_utf8,
                  /*depth=*/1);
}

}  // namespace rumbalis::cli
