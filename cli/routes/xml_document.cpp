#include "cli/routes/xml_document.h"

#include <expat.h>

#include <cstdio>
#include <exception>
#include <memory>
#include <new>
#include <string>

#include "cli/routes/gpx_reader.h"
#include "cli/routes/kml_reader.h"
#include "cli/routes/text_form.h"
#include "cli/routes/xml_encodings.h"

namespace rumbalis::cli {
namespace {

// Between a namespace and the local name in the names expat hands over: a character no
// namespace name holds.
constexpr char kNamespaceSeparator = '\x01';

// No GPX or KML comes near: a GPX track point's extensions lie seven elements deep, a KML
// placemark in folders within folders a few dozen (libxml2 refuses more than 256 by
// default). Each open element costs expat memory, so a deeper document is refused as it
// grows.
constexpr int kDeepestNesting = 1000;

// The bytes that tell a document's form (see TextStartOf): a byte order mark, or a first
// character beside a zero byte.
constexpr std::size_t kFormBytes = 4;

// An encoding name kept for a message: longer ones are not names at all.
constexpr std::size_t kLongestEncodingName = 64;

FilePosition PositionIn(XML_Parser parser) {
  return {XML_GetCurrentLineNumber(parser), XML_GetCurrentColumnNumber(parser) + 1};
}

bool IsXmlEntity(std::string_view name) {
  return name == "lt" || name == "gt" || name == "amp" || name == "apos" || name == "quot";
}

std::string EntityRefused(std::string_view name) {
  return "the entity &" + Excerpt(name) +
         "; is not one of XML's own: only those and character references are read";
}

// A name as expat hands it over: "NAMESPACE\x01LOCAL", or "LOCAL" without a namespace.
struct QualifiedName {
  explicit QualifiedName(const char* name) {
    const std::string_view whole(name);
    const std::size_t separator = whole.find(kNamespaceSeparator);
    if (separator == std::string_view::npos) {
      Local = whole;
    } else {
      Namespace = whole.substr(0, separator);
      Local = whole.substr(separator + 1);
    }
  }
  std::string_view Namespace;
  std::string_view Local;
};

// One parse: expat's callbacks come here. No exception may cross expat's C frames: each
// callback keeps what it raises, stops the parser, and Read raises it again.
class XmlParse {
 public:
  XmlParse(RouteVisitor& visitor, KmlLinks* links, bool kml_only)
      : visitor_(visitor), links_(links), kml_only_(kml_only) {}
  XmlParse(const XmlParse&) = delete;
  XmlParse& operator=(const XmlParse&) = delete;
  ~XmlParse() {
    if (parser_) XML_ParserFree(parser_);
  }

  void Read(ChunkInput& input) {
    // The form is told from the first bytes, however few the first chunks hold.
    std::string_view chunk = input.Next();
    std::string first;
    while (!chunk.empty() && first.size() + chunk.size() < kFormBytes) {
      first.append(chunk);
      chunk = input.Next();
    }
    if (!first.empty()) {
      first.append(chunk);
      chunk = first;
    }
    Create(TextStartOf(chunk));
    for (;;) {
      const bool last = chunk.empty();
      if (XML_Parse(parser_, chunk.data(), static_cast<int>(chunk.size()), last) != XML_STATUS_OK) {
        Fail();
      }
      if (last) break;
      chunk = input.Next();
    }
    if (!reader_) throw RouteFileError(Position(), "an XML document without a root element");
  }

 private:
  static XmlParse& Of(void* data) { return *static_cast<XmlParse*>(data); }

  // UTF-16 without a byte order mark is told to expat, which would take a document that
  // begins with blanks for UTF-8.
  void Create(TextStart start) {
    form_ = start.Form;
    const char* encoding = nullptr;
    if (start.MarkSize == 0 && form_ == TextForm::kUtf16LittleEndian) encoding = "UTF-16LE";
    if (start.MarkSize == 0 && form_ == TextForm::kUtf16BigEndian) encoding = "UTF-16BE";
    parser_ = XML_ParserCreateNS(encoding, kNamespaceSeparator);
    if (!parser_) throw std::bad_alloc();
    XML_SetUserData(parser_, this);
    XML_SetElementHandler(parser_, OnStart, OnEnd);
    XML_SetCdataSectionHandler(parser_, OnCdataStart, OnCdataEnd);
    XML_SetStartDoctypeDeclHandler(parser_, OnDoctype);
    XML_SetEntityDeclHandler(parser_, OnEntityDeclaration);
    XML_SetAttlistDeclHandler(parser_, OnAttributeDeclaration);
    XML_SetSkippedEntityHandler(parser_, OnSkippedEntity);
    XML_SetUnknownEncodingHandler(parser_, OnUnknownEncoding, this);
    XML_SetParamEntityParsing(parser_, XML_PARAM_ENTITY_PARSING_NEVER);
  }

  FilePosition Position() const { return PositionIn(parser_); }

  [[noreturn]] void Fail() {
    if (raised_) std::rethrow_exception(raised_);
    const XML_Error error = XML_GetErrorCode(parser_);
    if (error == XML_ERROR_UNKNOWN_ENCODING) {
      throw RouteFileError(Position(), "an XML document in the encoding " +
                                           Quoted(encoding_named_) +
                                           ", which is not read: UTF-8, UTF-16, ISO-8859-1, "
                                           "ISO-8859-15, windows-1252 and US-ASCII are");
    }
    if (error == XML_ERROR_INVALID_TOKEN && !single_byte_.empty()) RefuseUndefinedByte();
    throw RouteFileError(Position(), std::string("malformed XML: ") + XML_ErrorString(error));
  }

  // The byte where the document stopped, when its encoding leaves it undefined.
  void RefuseUndefinedByte() {
    int offset = 0;
    int size = 0;
    const char* context = XML_GetInputContext(parser_, &offset, &size);
    if (!context || offset >= size) return;
    const auto byte = static_cast<unsigned char>(context[offset]);
    int map[256];
    SingleByteEncoding(single_byte_, map);
    if (map[byte] != kUndefinedByte) return;
    char hex[8];
    std::snprintf(hex, sizeof hex, "0x%02X", byte);
    throw RouteFileError(Position(), std::string("the byte ") + hex + " is no character in " +
                                         std::string(single_byte_) + ", the document's encoding");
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

  void Refuse(const std::string& what) {
    Guarded([&] { throw RouteFileError(Position(), what); });
  }

  // The root element's namespace (none when its name has none) is the format's own.
  void ChooseReader(const QualifiedName& root) {
    own_namespace_.assign(root.Namespace);
    if (root.Local == "kml") {
      reader_ = std::make_unique<KmlReader>(visitor_, links_);
    } else if (root.Local == "gpx" && !kml_only_) {
      reader_ = std::make_unique<GpxReader>(visitor_);
    } else {
      throw RouteFileError(Position(), "an XML document of an unknown kind: its root element is <" +
                                           Excerpt(root.Local) + ">, " +
                                           (kml_only_ ? "not <kml>" : "neither <gpx> nor <kml>"));
    }
  }

  // Text is handed over only while the reader wants it.
  void FollowReader() {
    const bool wants_text = reader_->WantsText();
    if (wants_text == text_handled_) return;
    XML_SetCharacterDataHandler(parser_, wants_text ? OnText : nullptr);
    text_handled_ = wants_text;
  }

  void StartElement(const char* name, const char** attributes) {
    if (++depth_ > kDeepestNesting) {
      throw RouteFileError(Position(), "XML nested more than " + std::to_string(kDeepestNesting) +
                                           " elements deep: no GPX or KML document comes near");
    }
    if (has_doctype_) RefuseEntitiesInTag();
    const QualifiedName qualified(name);
    if (!reader_) ChooseReader(qualified);
    reader_->Start({qualified.Local, qualified.Namespace, qualified.Namespace == own_namespace_,
                    attributes, parser_});
    FollowReader();
  }

  // A document with a type declaration may name a DTD that is never read: expat then drops
  // a reference to an entity it does not know from an attribute's value without a word, so
  // the start tag is looked at as written.
  void RefuseEntitiesInTag() const {
    int offset = 0;
    int size = 0;
    const char* context = XML_GetInputContext(parser_, &offset, &size);
    const int count = XML_GetCurrentByteCount(parser_);
    if (!context || count <= 0 || offset + count > size) return;
    const std::string_view tag(context + offset, static_cast<std::size_t>(count));
    const std::size_t unit = UnitSize(form_);
    for (std::size_t i = 0; i + unit <= tag.size(); i += unit) {
      if (AsciiUnit(tag.substr(i), form_) != '&') continue;
      std::string entity;
      for (std::size_t j = i + unit; j + unit <= tag.size() && entity.size() <= 64; j += unit) {
        const char c = AsciiUnit(tag.substr(j), form_);
        if (c == ';') break;
        entity += c != 0 ? c : '?';
      }
      if (!entity.starts_with('#') && !IsXmlEntity(entity)) {
        throw RouteFileError(Position(), EntityRefused(entity));
      }
    }
  }

  // Whether the text being handed over is written as a reference (&#32;, &amp;), which expat
  // hands over alone: its first character in the document is "&", outside a CDATA section.
  bool AtReference() const {
    if (in_cdata_) return false;
    int offset = 0;
    int size = 0;
    const char* context = XML_GetInputContext(parser_, &offset, &size);
    if (!context || offset >= size) return false;
    return AsciiUnit({context + offset, static_cast<std::size_t>(size - offset)}, form_) == '&';
  }

  static void XMLCALL OnStart(void* data, const char* name, const char** attributes) {
    XmlParse& parse = Of(data);
    parse.Guarded([&] { parse.StartElement(name, attributes); });
  }

  static void XMLCALL OnEnd(void* data, const char* name) {
    XmlParse& parse = Of(data);
    parse.Guarded([&] {
      --parse.depth_;
      const QualifiedName qualified(name);
      parse.reader_->End(qualified.Local, qualified.Namespace == parse.own_namespace_);
      parse.FollowReader();
    });
  }

  static void XMLCALL OnText(void* data, const char* text, int length) {
    XmlParse& parse = Of(data);
    parse.Guarded([&] {
      parse.reader_->Text({text, static_cast<std::size_t>(length)}, parse.AtReference(),
                          XML_GetCurrentLineNumber(parse.parser_));
    });
  }

  static void XMLCALL OnCdataStart(void* data) { Of(data).in_cdata_ = true; }
  static void XMLCALL OnCdataEnd(void* data) { Of(data).in_cdata_ = false; }

  static void XMLCALL OnDoctype(void* data, const XML_Char*, const XML_Char*, const XML_Char*,
                                int) {
    Of(data).has_doctype_ = true;
  }

  static void XMLCALL OnEntityDeclaration(void* data, const XML_Char* name, int, const XML_Char*,
                                          int, const XML_Char*, const XML_Char*, const XML_Char*,
                                          const XML_Char*) {
    Of(data).Refuse("the document declares the entity " + Quoted(name) +
                    ": only XML's own entities and character references are read");
  }

  // A default or fixed value would give an element an attribute that the file does not
  // write (a <wpt> without its lat, say, a latitude).
  static void XMLCALL OnAttributeDeclaration(void* data, const XML_Char* element,
                                             const XML_Char* attribute, const XML_Char*,
                                             const XML_Char* value, int) {
    if (!value) return;
    Of(data).Refuse("the document type declaration gives <" + Excerpt(element) +
                    "> a value of its own for the attribute " + Quoted(attribute) +
                    ": only what the elements write is read");
  }

  static void XMLCALL OnSkippedEntity(void* data, const XML_Char* name, int) {
    Of(data).Refuse(EntityRefused(name));
  }

  static int XMLCALL OnUnknownEncoding(void* data, const XML_Char* name, XML_Encoding* info) {
    XmlParse& parse = Of(data);
    const std::string_view named(name);
    parse.encoding_named_.assign(named.substr(0, kLongestEncodingName));
    parse.single_byte_ = SingleByteEncoding(named, info->map);
    if (parse.single_byte_.empty()) return XML_STATUS_ERROR;
    info->data = nullptr;
    info->convert = nullptr;
    info->release = nullptr;
    return XML_STATUS_OK;
  }

  RouteVisitor& visitor_;
  KmlLinks* const links_;
  const bool kml_only_;
  XML_Parser parser_ = nullptr;
  TextForm form_ = TextForm::kBytes;
  std::unique_ptr<XmlRouteReader> reader_;
  std::string own_namespace_;
  int depth_ = 0;
  bool text_handled_ = false;
  bool in_cdata_ = false;
  bool has_doctype_ = false;
  std::string encoding_named_;    // as the declaration names the encoding not known to expat
  std::string_view single_byte_;  // that encoding's usual name, when it is read
  std::exception_ptr raised_;
};

}  // namespace

FilePosition XmlElement::At() const {
  return PositionIn(Parser);
}

const char* AttributeValue(const XmlElement& element, std::string_view name) {
  // Names and values alternate, hence the step of two: in "lat", "1", "lon", "2", null, looking
  // for "lon" matches at index 2 and returns "2". Expat puts the namespace in front of a qualified
  // attribute's name, so such a one does not match the bare name.
  for (const char** attribute = element.Attributes; *attribute; attribute += 2) {
    if (name == *attribute) return attribute[1];
  }
  return nullptr;
}

void ReadXmlRoute(ChunkInput& input, RouteVisitor& visitor, KmlLinks* links, bool kml_only) {
  XmlParse(visitor, links, kml_only).Read(input);
}

}  // namespace rumbalis::cli
