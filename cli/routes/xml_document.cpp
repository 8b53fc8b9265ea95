/*
 * Feeds the input's chunks to expat and passes its events to a GPX or KML reader, which was given
 * the visitor at its making. The first start tag picks that reader and fixes the namespace that
 * counts as the format's own; later events go to the same reader. The parse state lives in one
 * object, which expat hands back to the static callbacks as user data.
 */
#include "cli/routes/xml_document.h"

#include <expat.h>

#include <cstring>
#include <optional>

#include "cli/routes/gpx_reader.h"
#include "cli/routes/kml_reader.h"

namespace rumbalis::cli {
namespace {

// Between a namespace and the local name in the names expat hands over: a character no
// namespace name holds.
constexpr char kNamespaceSeparator = '\x01';

struct SplitName {
  std::string_view Namespace;
  std::string_view Local;
};

// "a\x01gpx" splits into "a" and "gpx"; a name without the separator gets an empty namespace. Both
// views point into expat's string, so they must not outlive the callback.
SplitName Split(const char* name) {
  const std::string_view whole(name);
  const std::size_t separator = whole.find(kNamespaceSeparator);
  if (separator == std::string_view::npos) return {{}, whole};
  return {whole.substr(0, separator), whole.substr(separator + 1)};
}

// One parse: expat's callbacks come here. No exception may cross expat's C frames: each
// callback keeps what it raises, stops the parser, and Read raises it again.
class XmlParse {
 public:
  XmlParse(RouteVisitor& visitor)
      : visitor_(visitor), parser_(XML_ParserCreateNS(nullptr, kNamespaceSeparator)) {
    if (!parser_) throw std::bad_alloc();
    XML_SetUserData(parser_, this);
    XML_SetElementHandler(parser_, OnStart, OnEnd);
    XML_SetCharacterDataHandler(parser_, OnText);
    XML_SetEntityDeclHandler(parser_, OnEntityDeclaration);
    // Expat reports an undeclared entity here instead of failing when the document has an external
    // subset that was not read, so this handler is needed besides the declaration one.
    XML_SetSkippedEntityHandler(parser_, OnSkippedEntity);
    XML_SetParamEntityParsing(parser_, XML_PARAM_ENTITY_PARSING_NEVER);
  }
  // The parser is freed by the destructor and holds this object's address as user data, so a copy
  // would free it twice and leave callbacks going to the first object.
  XmlParse(const XmlParse&) = delete;
  XmlParse& operator=(const XmlParse&) = delete;
  ~XmlParse() { XML_ParserFree(parser_); }

  void Read(ByteInput& input) {
    for (;;) {
      const std::string_view chunk = input.Next();
      const bool last = chunk.empty();
      // The empty chunk at the end is parsed too, as the final one: only then does expat report an
      // element left open. Finish therefore runs only for a complete document.
      if (XML_Parse(parser_, chunk.data(), static_cast<int>(chunk.size()), last) != XML_STATUS_OK) {
        Fail();
      }
      if (last) break;
    }
    if (!reader_) throw RouteFileError(Position(), "an XML document without a root element");
    reader_->Finish();
  }

 private:
  static XmlParse& Of(void* data) { return *static_cast<XmlParse*>(data); }

  FilePosition Position() const {
    // Expat counts lines from 1 but columns from 0, while FilePosition counts both from 1.
    return {XML_GetCurrentLineNumber(parser_), XML_GetCurrentColumnNumber(parser_) + 1};
  }

  [[noreturn]] void Fail() {
    // A stopped parser also makes XML_Parse fail, with an error that says only that parsing was
    // aborted. The kept exception comes first, as it holds the real cause.
    if (raised_) std::rethrow_exception(raised_);
    throw RouteFileError(
        Position(), std::string("malformed XML: ") + XML_ErrorString(XML_GetErrorCode(parser_)));
  }

  template <typename Callback>
  void Guarded(Callback callback) {
    // Expat may still make a few callbacks after it is stopped, such as the end of an empty
    // element. They are dropped, so the first exception stays the one reported and the reader sees
    // nothing after it.
    if (raised_) return;
    try {
      callback();
    } catch (...) {
      raised_ = std::current_exception();
      XML_StopParser(parser_, XML_FALSE);
    }
  }

  void Refuse(std::string_view what) {
    // Throwing inside Guarded keeps the error and stops the parser, so the refusal takes the same
    // way out as a reader's error.
    Guarded([&] { throw RouteFileError(Position(), what); });
  }

  void ChooseReader(std::string_view root_namespace, std::string_view root) {
    // Copied, because expat's name lasts only for the callback and every later element is compared
    // with it.
    own_namespace_ = root_namespace;
    if (root == "gpx") {
      reader_ = std::make_unique<GpxReader>(visitor_);
    } else if (root == "kml") {
      reader_ = std::make_unique<KmlReader>(visitor_);
    } else {
      throw RouteFileError(Position(), "an XML document of an unknown kind: its root element is <" +
                                           std::string(root) + ">, neither <gpx> nor <kml>");
    }
  }

  static void OnStart(void* data, const char* name, const char** attributes) {
    XmlParse& parse = Of(data);
    parse.Guarded([&] {
      const SplitName split = Split(name);
      // This comes before the comparison below, which needs own_namespace_. The root therefore
      // always counts as the format's own and is itself passed to the reader.
      if (!parse.reader_) parse.ChooseReader(split.Namespace, split.Local);
      parse.reader_->Start(
          {split.Local, split.Namespace == parse.own_namespace_, attributes, parse.Position()});
    });
  }

  static void OnEnd(void* data, const char* name) {
    XmlParse& parse = Of(data);
    parse.Guarded([&] {
      const SplitName split = Split(name);
      // The reader exists here: an end tag follows its start tag, and a refused root has set
      // raised_, which makes Guarded return first.
      parse.reader_->End(split.Local, split.Namespace == parse.own_namespace_);
    });
  }

  // A reference is reported alone, and its bytes in the document are more than its text:
  // "&#32;" is five. A line end is two bytes only as a carriage return and a line feed.
  static void OnText(void* data, const char* text, int length) {
    XmlParse& parse = Of(data);
    parse.Guarded([&] {
      const auto size = static_cast<std::size_t>(length);
      const auto bytes = static_cast<std::size_t>(XML_GetCurrentByteCount(parse.parser_));
      // A plain line feed takes one byte and a CR LF pair two, so both are layout. "&#10;" also
      // gives a single line feed but takes five bytes, so it counts as a reference.
      const bool line_end = size == 1 && text[0] == '\n' && bytes <= 2;
      parse.reader_->Text({text, size}, bytes != size && !line_end,
                          XML_GetCurrentLineNumber(parse.parser_));
    });
  }

  static void OnEntityDeclaration(void* data, const XML_Char* name, int, const XML_Char*, int,
                                  const XML_Char*, const XML_Char*, const XML_Char*,
                                  const XML_Char*) {
    Of(data).Refuse("the document declares the entity \"" + std::string(name) +
                    "\": only XML's own entities and character references are read");
  }

  static void OnSkippedEntity(void* data, const XML_Char* name, int) {
    Of(data).Refuse("the entity &" + std::string(name) +
                    "; is not one of XML's own: only those and character references are read");
  }

  RouteVisitor& visitor_;
  XML_Parser parser_;
  std::unique_ptr<XmlRouteReader> reader_;
  std::string own_namespace_;
  std::exception_ptr raised_;
};

}  // namespace

const char* AttributeValue(const XmlElement& element, std::string_view name) {
  // Names and values alternate, hence the step of two: in "lat", "1", "lon", "2", null, looking
  // for "lon" matches at index 2 and returns "2". Expat puts the namespace in front of a qualified
  // attribute's name, so such a one does not match the bare name.
  for (const char** attribute = element.Attributes; *attribute; attribute += 2) {
    if (name == *attribute) return attribute[1];
  }
  return nullptr;
}

void ReadXmlRoute(ByteInput& input, RouteVisitor& visitor) {
  XmlParse(visitor).Read(input);
}

}  // namespace rumbalis::cli
