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

FilePosition PositionIn(XML_Parser parser) {
  return {XML_GetCurrentLineNumber(parser), XML_GetCurrentColumnNumber(parser) + 1};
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
    XML_SetEntityDeclHandler(parser_, OnEntityDeclaration);
    XML_SetSkippedEntityHandler(parser_, OnSkippedEntity);
    XML_SetParamEntityParsing(parser_, XML_PARAM_ENTITY_PARSING_NEVER);
  }
  XmlParse(const XmlParse&) = delete;
  XmlParse& operator=(const XmlParse&) = delete;
  ~XmlParse() { XML_ParserFree(parser_); }

  void Read(ByteInput& input) {
    for (;;) {
      const std::string_view chunk = input.Next();
      const bool last = chunk.empty();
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

  FilePosition Position() const { return PositionIn(parser_); }

  [[noreturn]] void Fail() {
    if (raised_) std::rethrow_exception(raised_);
    throw RouteFileError(
        Position(), std::string("malformed XML: ") + XML_ErrorString(XML_GetErrorCode(parser_)));
  }

  template <typename Callback>
  void Guarded(Callback callback) {
    if (raised_) return;
    try {
      callback();
    } catch (...) {
      raised_ = std::current_exception();
      XML_StopParser(parser_, XML_FALSE);
    }
  }

  void Refuse(std::string_view what) {
    Guarded([&] { throw RouteFileError(Position(), what); });
  }

  // The local name of an element or attribute as expat hands it over, "NAMESPACE\x01LOCAL" or
  // "LOCAL", and whether its namespace is the root's.
  std::string_view LocalName(const char* name, bool& own) const {
    own = std::strncmp(name, own_prefix_.data(), own_prefix_.size()) == 0;
    if (own && !own_prefix_.empty()) return name + own_prefix_.size();
    const std::string_view whole(name);
    const std::size_t separator = whole.find(kNamespaceSeparator);
    own = own && separator == std::string_view::npos;
    return separator == std::string_view::npos ? whole : whole.substr(separator + 1);
  }

  // The root element's namespace (none when its name has no separator) is the format's own.
  void ChooseReader(const char* name) {
    const std::string_view whole(name);
    own_prefix_ = whole.substr(0, whole.find(kNamespaceSeparator) + 1);
    bool own = false;
    const std::string_view root = LocalName(name, own);
    if (root == "gpx") {
      reader_ = std::make_unique<GpxReader>(visitor_);
    } else if (root == "kml") {
      reader_ = std::make_unique<KmlReader>(visitor_);
    } else {
      throw RouteFileError(Position(), "an XML document of an unknown kind: its root element is <" +
                                           std::string(root) + ">, neither <gpx> nor <kml>");
    }
  }

  // Text is handed over only while the reader wants it.
  void FollowReader() {
    const bool wants_text = reader_->WantsText();
    if (wants_text == text_handled_) return;
    XML_SetCharacterDataHandler(parser_, wants_text ? OnText : nullptr);
    text_handled_ = wants_text;
  }

  static void OnStart(void* data, const char* name, const char** attributes) {
    XmlParse& parse = Of(data);
    parse.Guarded([&] {
      if (!parse.reader_) parse.ChooseReader(name);
      bool own = false;
      const std::string_view local = parse.LocalName(name, own);
      parse.reader_->Start({local, own, attributes, parse.parser_});
      parse.FollowReader();
    });
  }

  static void OnEnd(void* data, const char* name) {
    XmlParse& parse = Of(data);
    parse.Guarded([&] {
      bool own = false;
      const std::string_view local = parse.LocalName(name, own);
      parse.reader_->End(local, own);
      parse.FollowReader();
    });
  }

  // A reference is reported alone, and its bytes in the document are more than its text:
  // "&#32;" is five. A line end is two bytes only as a carriage return and a line feed.
  static void OnText(void* data, const char* text, int length) {
    XmlParse& parse = Of(data);
    parse.Guarded([&] {
      const auto size = static_cast<std::size_t>(length);
      const auto bytes = static_cast<std::size_t>(XML_GetCurrentByteCount(parse.parser_));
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
  std::string own_prefix_;  // the root's namespace and the separator, or nothing
  bool text_handled_ = false;
  std::exception_ptr raised_;
};

}  // namespace

FilePosition XmlElement::At() const {
  return PositionIn(Parser);
}

const char* AttributeValue(const XmlElement& element, std::string_view name) {
  for (const char** attribute = element.Attributes; *attribute; attribute += 2) {
    if (name == *attribute) return attribute[1];
  }
  return nullptr;
}

void ReadXmlRoute(ByteInput& input, RouteVisitor& visitor) {
  XmlParse(visitor).Read(input);
}

}  // namespace rumbalis::cli
