// An XML route file (GPX or KML) read as a stream by expat, in memory bounded by its longest
// text, never by its length: the reader of its kind (its root element's name) gets each
// element and each piece of text as the parser meets it. Entities other than XML's own five
// and character references are refused, never expanded, so that a document cannot grow in
// the reading (a "billion laughs"), and no external file is ever read.
#pragma once

#include <exception>
#include <memory>
#include <string>
#include <string_view>

#include "cli/routes/byte_input.h"
#include "cli/routes/route_file_error.h"
#include "cli/routes/route_points.h"

namespace rumbalis::cli {

struct XmlElement {
  std::string_view Name;    // the local name, without its namespace
  bool Own;                 // in the root element's namespace (the format's own elements)
  const char** Attributes;  // expat's: name, value, name, value..., then null
  FilePosition At;
};

// The reader of one kind of XML route file.
class XmlRouteReader {
 public:
  virtual ~XmlRouteReader() = default;
  virtual void Start(const XmlElement& element) = 0;
  virtual void End(std::string_view name, bool own) = 0;
  // A piece of text, decoded; `from_reference`: written as a character reference or one of
  // the five entities. `line`: where it starts.
  virtual void Text(std::string_view text, bool from_reference, std::uint64_t line) = 0;
  // The document has ended well-formed.
  virtual void Finish() = 0;
};

// The value of the attribute `name` without a namespace, or null.
const char* AttributeValue(const XmlElement& element, std::string_view name);

// Reads the XML document from `input` into `visitor` through the reader its root element
// names ("gpx" or "kml"). Raises InputError (see route_file_error.h) for a malformed document,
// a root of another kind, a refused entity, or what the kind's reader finds wrong.
void ReadXmlRoute(ByteInput& input, RouteVisitor& visitor);

}  // namespace rumbalis::cli
