// An XML route file (GPX or KML) read as a stream by expat, in memory bounded by its longest
// text, never by its length: the reader of its kind (its root element's name) gets each
// element and each piece of text as the parser meets it. The document may be in UTF-8,
// UTF-16 (with a byte order mark, an encoding declaration, or neither), ISO-8859-1,
// ISO-8859-15 or windows-1252; what the readers get is UTF-8. Entities other than XML's own
// five and character references are refused wherever they stand, never expanded, so that a
// document cannot grow in the reading (a "billion laughs"); nothing that a document type
// declaration names is ever read, and one that would give an attribute a value of its own
// is refused. Nesting deeper than any map file's is refused before it costs memory.
#pragma once

#include <cstdint>
#include <string_view>

#include "cli/routes/chunk_input.h"
#include "cli/routes/route_file_error.h"
#include "cli/routes/route_points.h"

struct XML_ParserStruct;

namespace rumbalis::cli {

struct XmlElement {
  std::string_view Name;       // the local name, without its namespace
  std::string_view Namespace;  // its namespace's name, or empty
  bool Own;                    // in the root element's namespace (the format's own elements)
  const char** Attributes;     // expat's: name, value, name, value..., then null
  XML_ParserStruct* Parser;

  // Where the element starts: asked for only where needed, as most elements are not points.
  FilePosition At() const;
};

// The reader of one kind of XML route file.
class XmlRouteReader {
 public:
  virtual ~XmlRouteReader() = default;
  virtual void Start(const XmlElement& element) = 0;
  virtual void End(std::string_view name, bool own) = 0;
  // Whether Text is wanted now, inside which elements: elsewhere the parser need not hand the
  // text over at all, which spares a call for every line end and indent of the document.
  virtual bool WantsText() const = 0;
  // A piece of text, decoded; `from_reference`: written as a character reference or one of
  // the five entities. `line`: where it starts.
  virtual void Text(std::string_view text, bool from_reference, std::uint64_t line) = 0;
};

// How the NetworkLinks of a KML document are followed: inside a KMZ, to the archive's files.
class KmlLinks {
 public:
  virtual ~KmlLinks() = default;
  // Reads the file that the link's `href` names into `visitor`, or tells it that the link is
  // not followed (RouteVisitor::SkippedLink). `at`: where the NetworkLink starts.
  virtual void Follow(std::string_view href, FilePosition at, RouteVisitor& visitor) = 0;
};

// The value of the attribute `name` without a namespace, or null.
const char* AttributeValue(const XmlElement& element, std::string_view name);

// Reads the XML document from `input` into `visitor` through the reader its root element
// names ("gpx" or "kml"; only "kml" when `kml_only`). A KML document's NetworkLinks go to
// `links`; without it none is followed. Raises InputError (see route_file_error.h) for a
// malformed document, a root of another kind, a refused entity, encoding or declaration, or
// what the kind's reader finds wrong.
void ReadXmlRoute(ChunkInput& input, RouteVisitor& visitor, KmlLinks* links = nullptr,
                  bool kml_only = false);

}  // namespace rumbalis::cli
