// The XML route reader (GPX and KML) without a program in between: what it gives for each
// encoding XML allows, wherever the reads end; what it refuses (entities it does not define,
// declarations that would change the document, nesting no map file reaches, coordinates that
// are not numbers), with the place and a short excerpt; and KML as Google Earth and GDAL
// write it (gx:Track, a name after its geometry, blanks after a tuple's commas).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/cli_errors.h"
#include "cli/routes/xml_document.h"
#include "tests/cli/routes/recorded_route.h"

namespace rumbalis::cli {
namespace {

using testing::PiecesInput;
using testing::RecordedRoute;

std::string Read(std::vector<std::string> pieces) {
  RecordedRoute route;
  PiecesInput input(std::move(pieces));
  ReadXmlRoute(input, route);
  return route.events;
}

std::string Read(const std::string& document) {
  return Read(std::vector<std::string>{document});
}

std::string Refusal(const std::string& document) {
  try {
    Read(document);
  } catch (const InputError& error) {
    return error.what();
  }
  return "(read)";
}

// The bytes of `text` (ASCII and Latin-1 letters, written in UTF-8) in UTF-16.
std::string Utf16(const std::string& text, bool big_endian) {
  std::string bytes;
  for (std::size_t i = 0; i < text.size(); ++i) {
    unsigned code = static_cast<unsigned char>(text[i]);
    if (code >= 0xC0) code = ((code & 0x1F) << 6) | (static_cast<unsigned char>(text[++i]) & 0x3F);
    const char high = static_cast<char>(code >> 8);
    const char low = static_cast<char>(code & 0xFF);
    bytes += big_endian ? std::string{high, low} : std::string{low, high};
  }
  return bytes;
}

// The same text in ISO-8859-1: each Latin-1 letter one byte.
std::string Latin1(const std::string& text) {
  std::string bytes;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    bytes +=
        c >= 0xC0
            ? static_cast<char>(((c & 0x1F) << 6) | (static_cast<unsigned char>(text[++i]) & 0x3F))
            : static_cast<char>(c);
  }
  return bytes;
}

// Names with blanks at their ends, inside and as references; a reference and a CDATA section
// that begin with "&"; a name over two lines; Latin-1 letters.
const std::string kGpxBody =
    "<gpx><rte><rtept lat=\"-34.6\" lon=\"-58.5\"><name>  \xC3\x91"
    "and\xC3\xBA  </name></rtept>"
    "<rtept lat=\" -34.595\"\n lon=\"-58.49\"><name> &#32;a&amp;b&#x20; </name></rtept></rte>\n"
    "<trk><trkseg><trkpt lat=\"1\" lon=\"2\"><name><![CDATA[&x ]]> y\n  z </name></trkpt>"
    "</trkseg></trk><wpt lat=\"0\" lon=\"0\"><name>\t\xC3\xA9</name></wpt></gpx>\n";
const std::string kGpxEvents =
    "line\n"
    "point -58.5|-34.6|\xC3\x91"
    "and\xC3\xBA @1\n"
    "point -58.49|-34.595| a&b  @1\n"
    "line\n"
    "point 2|1|&x  y   z @3\n"
    "loose 0|0|\xC3\xA9 @4\n";

struct Encoded {
  const char* Label;
  std::string Document;
};

std::vector<Encoded> EncodedDocuments() {
  const std::string declared = "<?xml version=\"1.0\" encoding=\"";
  return {
      {"Utf8", kGpxBody},
      {"Utf8WithMark", "\xEF\xBB\xBF" + kGpxBody},
      {"Latin1", declared + "ISO-8859-1\"?>" + Latin1(kGpxBody)},
      {"Latin1Alias", declared + "latin1\"?>" + Latin1(kGpxBody)},
      {"Latin9", declared + "ISO-8859-15\"?>" + Latin1(kGpxBody)},
      {"Windows1252", declared + "windows-1252\"?>" + Latin1(kGpxBody)},
      {"Utf16LittleEndianWithMark", "\xFF\xFE" + Utf16(kGpxBody, false)},
      {"Utf16BigEndianWithMark", "\xFE\xFF" + Utf16(kGpxBody, true)},
      {"Utf16BigEndianDeclared", Utf16(declared + "UTF-16\"?>" + kGpxBody, true)},
      {"Utf16LittleEndianDeclared", Utf16(declared + "UTF-16\"?>" + kGpxBody, false)},
      {"Utf16BigEndianAfterBlanks", Utf16(" \t " + kGpxBody, true)},
  };
}

// ISO-8859-1 once kept or lost a name's leading blanks as a read ended before or after them:
// a name's blanks were told from a reference's by the byte count, which only UTF-8 keeps.
// (The cases of a table run in one test: each test is a process of its own.)
TEST(XmlRouteTest, EveryEncodingGivesTheSameUtf8WhereverTheReadsEnd) {
  for (const Encoded& encoded : EncodedDocuments()) {
    SCOPED_TRACE(encoded.Label);
    const std::string& document = encoded.Document;
    EXPECT_EQ(Read(document), kGpxEvents);
    std::vector<std::string> bytes;
    for (const char c : document) bytes.emplace_back(1, c);
    EXPECT_EQ(Read(bytes), kGpxEvents) << "a byte at a time";
    for (std::size_t cut = 1; cut < document.size(); ++cut) {
      const std::string events = Read({document.substr(0, cut), document.substr(cut)});
      if (events != kGpxEvents) {
        EXPECT_EQ(events, kGpxEvents) << "cut at byte " << cut;
        break;
      }
    }
  }
}

// What each single-byte encoding makes of the bytes where they differ: 0xA4 is the euro sign
// in ISO-8859-15, 0x80 in windows-1252, and 0x80 a control (a blank, later) in the others.
TEST(XmlRouteTest, SingleByteEncodingsGiveTheirOwnCharacters) {
  const auto name_in = [](const std::string& encoding) {
    return Read("<?xml version='1.0' encoding='" + encoding +
                "'?><gpx><wpt lat='0' lon='0'><name>\xA4\x80\x8A\xBD\xFF</name></wpt></gpx>");
  };
  EXPECT_EQ(name_in("ISO-8859-1"), "loose 0|0|\xC2\xA4\xC2\x80\xC2\x8A\xC2\xBD\xC3\xBF @1\n");
  EXPECT_EQ(name_in("iso-8859-15"), "loose 0|0|\xE2\x82\xAC\xC2\x80\xC2\x8A\xC5\x93\xC3\xBF @1\n");
  EXPECT_EQ(name_in("Windows-1252"), "loose 0|0|\xC2\xA4\xE2\x82\xAC\xC5\xA0\xC2\xBD\xC3\xBF @1\n");
  EXPECT_EQ(name_in("cp1252"), name_in("windows-1252"));
}

struct RefusedDocument {
  const char* Label;
  std::string Document;
  std::string Message;
};

const std::string kLongName(10000, 'e');
const char kEntityNotRead[] =
    " is not one of XML's own: only those and character references are read";

const std::vector<RefusedDocument> kRefused = {
    // Entities: in an attribute of a document that names a DTD, which expat would drop in
    // silence; in text; declared; never expanded.
    RefusedDocument{"EntityInAttributeWithExternalDtd",
                    "<!DOCTYPE gpx SYSTEM \"gpx.dtd\">\n"
                    "<gpx><wpt lat=\"1&foo;\" lon=\"2&bar;5\"/></gpx>",
                    "line 2, column 6: the entity &foo;" + std::string(kEntityNotRead)},
    RefusedDocument{"EntityInAttributeWithParameterEntity",
                    "<!DOCTYPE gpx [ %p; ]><gpx><wpt lat='1' lon='&lon;'/></gpx>",
                    "line 1, column 28: the entity &lon;" + std::string(kEntityNotRead)},
    RefusedDocument{"EntityInTextWithExternalDtd",
                    "<!DOCTYPE gpx PUBLIC \"-//x//\" \"gpx.dtd\"><gpx><wpt lat='1' lon='2'>"
                    "<name>&nbsp;</name></wpt></gpx>",
                    "line 1, column 73: the entity &nbsp;" + std::string(kEntityNotRead)},
    RefusedDocument{"EntityInAttributeWithoutDtd", "<gpx><wpt lat='&x;' lon='2'/></gpx>",
                    "line 1, column 6: malformed XML: undefined entity"},
    RefusedDocument{"LongEntityName",
                    "<!DOCTYPE gpx SYSTEM 'x'><gpx><name>&" + kLongName + ";</name></gpx>",
                    "line 1, column 37: the entity &" + std::string(40, 'e') + "...;" +
                        std::string(kEntityNotRead)},
    RefusedDocument{"EntityDeclared", "<!DOCTYPE gpx [<!ENTITY " + kLongName + " 'x'>]><gpx/>",
                    "line 1, column 10026: the document declares the entity \"" +
                        std::string(40, 'e') +
                        "...\": only XML's own entities and character references are read"},
    RefusedDocument{"AttributeDefault",
                    "<!DOCTYPE gpx [<!ATTLIST wpt lat CDATA '0'>]><gpx><wpt lon='1'/></gpx>",
                    "line 1, column 40: the document type declaration gives <wpt> a value "
                    "of its own for the attribute \"lat\": only what the elements write is "
                    "read"},
    // The root, nesting, encodings.
    RefusedDocument{"LongRootName", "<" + kLongName + "/>",
                    "line 1, column 1: an XML document of an unknown kind: its root element "
                    "is <" +
                        std::string(40, 'e') + "...>, neither <gpx> nor <kml>"},
    RefusedDocument{"DeepNesting",
                    "<kml>" +
                        [] {
                          std::string deep;
                          for (int i = 0; i < 2000000; ++i) deep += "<a>";
                          return deep;
                        }(),
                    "line 1, column 3003: XML nested more than 1000 elements deep: no GPX "
                    "or KML document comes near"},
    RefusedDocument{"UnknownEncoding", "<?xml version='1.0' encoding='EBCDIC-US'?><gpx/>",
                    "line 1, column 31: an XML document in the encoding \"EBCDIC-US\", which "
                    "is not read: UTF-8, UTF-16, ISO-8859-1, ISO-8859-15, windows-1252 and "
                    "US-ASCII are"},
    RefusedDocument{"UndefinedWindows1252Byte",
                    "<?xml version='1.0' encoding='windows-1252'?>\n<gpx><wpt lat='0' "
                    "lon='0'><name>ab\x9D</name></wpt></gpx>",
                    "line 2, column 35: the byte 0x9D is no character in windows-1252, the "
                    "document's encoding"},
    // Coordinates that are not numbers.
    RefusedDocument{"EmptyLat", "<gpx>\n<wpt lat=' ' lon='1'/></gpx>",
                    "line 2, column 1: the lat attribute is empty: a coordinate is a number"},
    RefusedDocument{"DecimalComma", "<gpx><wpt lat='-34,6' lon='1'/></gpx>",
                    "line 1, column 6: the lat attribute \"-34,6\" is not a number: the "
                    "decimal separator is the point, not the comma"},
    RefusedDocument{"NotANumber", "<gpx><wpt lat='1' lon='NaN'/></gpx>",
                    "line 1, column 6: the lon attribute \"NaN\" is not a number"},
    RefusedDocument{"TupleWithoutLatitude",
                    "<kml><Placemark><LineString><coordinates>1,2\n-58.49,</coordinates>"
                    "</LineString></Placemark></kml>",
                    "line 2: a tuple's latitude is empty: a coordinate is a number"},
    RefusedDocument{"TupleAltitude",
                    "<kml><Placemark><Point><coordinates>1,2,x</coordinates></Point>"
                    "</Placemark></kml>",
                    "line 1: a tuple's altitude \"x\" is not a number"},
    RefusedDocument{"TupleOfFourParts",
                    "<kml><Placemark><Point><coordinates>1,2,3,4</coordinates></Point>"
                    "</Placemark></kml>",
                    "line 1: a coordinate tuple is lon,lat or lon,lat,alt, not \"1,2,3,4\""},
    RefusedDocument{"GxCoordOfFourParts",
                    "<kml xmlns:gx='http://www.google.com/kml/ext/2.2'><Placemark>"
                    "<gx:Track>\n<gx:coord>1 2 3 4</gx:coord></gx:Track></Placemark></kml>",
                    "line 2, column 1: a gx:coord is \"lon lat alt\", not \"1 2 3 4\""},
    // The text quoted is one line: its line breaks and tabs are blanks.
    RefusedDocument{"GxCoordOverLines",
                    "<kml xmlns:gx='http://www.google.com/kml/ext/2.2'><Placemark>"
                    "<gx:Track>\n<gx:coord>-58.5 -34.6\n\t0 1</gx:coord></gx:Track></Placemark>"
                    "</kml>",
                    "line 2, column 1: a gx:coord is \"lon lat alt\", not \"-58.5 -34.6  0 1\""},
    RefusedDocument{"GxCoordComma",
                    "<kml xmlns:gx='http://www.google.com/kml/ext/2.2'><Placemark>"
                    "<gx:Track><gx:coord>-58,5 -34,6 0</gx:coord></gx:Track></Placemark>"
                    "</kml>",
                    "line 1, column 72: a gx:coord's longitude \"-58,5\" is not a number: "
                    "the decimal separator is the point, not the comma"}};

TEST(XmlRouteTest, RefusesWhatItCannotReadSayingWhereAndWhat) {
  for (const RefusedDocument& refused : kRefused) {
    EXPECT_EQ(Refusal(refused.Document), refused.Message) << refused.Label;
  }
}

// What a document type declaration may hold without harm is read past: the DTD is never
// read, XML's own entities and character references are read.
TEST(XmlRouteTest, AnUnreadDtdChangesNothing) {
  EXPECT_EQ(Read("<!DOCTYPE gpx SYSTEM 'http://example.com/gpx.dtd' [<!ELEMENT gpx ANY>]>"
                 "<gpx><wpt lat='&#49;' lon='2'><name>a&amp;b&#32;</name></wpt></gpx>"),
            "loose 2|1|a&b  @1\n");
}

struct KmlCase {
  const char* Label;
  std::string Document;
  std::string Events;
};

const std::string kKml =
    "<kml xmlns='http://www.opengis.net/kml/2.2' xmlns:gx='http://www.google.com/kml/ext/2.2'>";

const std::vector<KmlCase> kKmlCases = {
    // Google Earth's recorded track: its gx:coords, the times and angles aside.
    KmlCase{"GxTrack",
            kKml + "<Placemark><name>Paseo</name><gx:Track><altitudeMode>absolute"
                   "</altitudeMode><when>2024-05-01T10:00:00Z</when><when>2024-05-01T10:01:00Z"
                   "</when>\n<gx:coord>-58.5 -34.6 25</gx:coord>\n<gx:coord> -58.49\t-34.595 "
                   "</gx:coord><gx:angles>0 0 0</gx:angles></gx:Track></Placemark></kml>",
            "line\npoint -58.5|-34.6|Paseo @2\npoint -58.49|-34.595|Paseo @3\n"},
    KmlCase{"GxMultiTrack",
            kKml + "<Placemark><name>Dos</name><gx:MultiTrack><gx:interpolate>0"
                   "</gx:interpolate><gx:Track><gx:coord>1 2 0</gx:coord><gx:coord>3 4 0"
                   "</gx:coord></gx:Track><gx:Track><gx:coord>5 6</gx:coord></gx:Track>"
                   "</gx:MultiTrack></Placemark></kml>",
            "line\npoint 1|2|Dos @1\npoint 3|4|Dos @1\nline\npoint 5|6|Dos @1\n"},
    // A name after the geometry counts as one before it: its points wait for it.
    KmlCase{"NameAfterGeometry",
            kKml + "<Placemark><LineString><coordinates>1,2 3,4</coordinates></LineString>"
                   "<Point><coordinates>5,6</coordinates></Point><description>d"
                   "</description>\n<name>Tarde</name></Placemark>"
                   "<Placemark><Point><coordinates>7,8</coordinates></Point></Placemark>"
                   "</kml>",
            "line\npoint 1|2|Tarde @1\npoint 3|4|Tarde @1\nloose 5|6|Tarde @1\n"
            "loose 7|8| @2\n"},
    // Blanks beside a tuple's commas, as Google Earth and GDAL read them.
    KmlCase{"BlanksBesideCommas",
            kKml + "<Placemark><name>A</name><LineString><coordinates>\n  -58.5, -34.6, 0"
                   "  -58.49 , -34.595\n-58.48 ,-34.59,\n  10\n</coordinates></LineString>"
                   "</Placemark></kml>",
            "line\npoint -58.5|-34.6|A @2\npoint -58.49|-34.595|A @2\n"
            "point -58.48|-34.59|A @3\n"},
    // What is skipped is named; a link leads nowhere when it is not followed.
    KmlCase{"SkippedAndLinks",
            kKml + "<Document><Placemark><Polygon><outerBoundaryIs><LinearRing><coordinates>"
                   "0,0 1,0 1,1 0,0</coordinates></LinearRing></outerBoundaryIs></Polygon>"
                   "</Placemark><Placemark><LinearRing/></Placemark><Placemark><Model/>"
                   "</Placemark><NetworkLink><Link><href>http://example.com/a.kml</href>"
                   "</Link></NetworkLink><NetworkLink><Url><href>b.kml</href></Url>"
                   "</NetworkLink><NetworkLink><name>no href</name></NetworkLink>"
                   "</Document></kml>",
            "skipped Polygon\nskipped LinearRing\nskipped Model\nlink\nlink\n"}};

TEST(XmlRouteTest, KmlGivesItsLinesAndPoints) {
  for (const KmlCase& c : kKmlCases) EXPECT_EQ(Read(c.Document), c.Events) << c.Label;
}

// A Placemark's points that wait for its name are kept as the route's points are: in
// memory up to a bound, then in a temporary file, and come back whole and in order.
TEST(XmlRouteTest, ManyPointsBeforeTheirNameComeBackInOrder) {
  std::string document = kKml + "<Placemark><LineString><coordinates>";
  std::string events = "line\n";
  for (int i = 0; i < 30000; ++i) {
    const std::string lon = std::to_string(i % 360 - 180) + "." + std::to_string(i);
    document += lon + ",1 ";
    events += "point " + lon + "|1|Luego @1\n";
  }
  document += "</coordinates></LineString><name>Luego</name></Placemark></kml>";
  EXPECT_EQ(Read(document), events);
}

}  // namespace
}  // namespace rumbalis::cli
