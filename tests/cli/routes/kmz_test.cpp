// rumbalis-cli --route with KMZ archives, made here as Google Earth, My Maps and GDAL's LIBKML
// driver make them, and as an attacker would: the document and the files its NetworkLinks
// bring in, in document order, from a file or a pipe; links that lead out of the archive not
// followed; encrypted files, zip bombs, sizes and check values that lie, files that share
// their data, cycles of links: refused with one message naming the file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/cli/cli_program.h"
#include "tests/cli/route_file.h"
#include "tests/cli/routes/zip_builder.h"
#include "tests/same_text.h"

namespace {

using rumbalis::testing::ProgramResult;
using rumbalis::testing::RouteFile;
using rumbalis::testing::RunCliProgram;
using rumbalis::testing::ZipArchiveOf;
using rumbalis::testing::ZipMember;
using rumbalis::testing_support::Abridged;
using rumbalis::testing_support::SameText;

ProgramResult Cli(const std::vector<std::string>& arguments, const std::string& input = {}) {
  return RunCliProgram(arguments, input);
}

ProgramResult FromFile(const std::string& bytes, const std::vector<std::string>& options = {}) {
  const RouteFile file(bytes, ".kmz");
  std::vector<std::string> arguments = {"--route", file.Path()};
  arguments.insert(arguments.end(), options.begin(), options.end());
  return Cli(arguments);
}

const std::string kKmlStart =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<kml xmlns=\"http://www.opengis.net/kml/2.2\">"
    "<Document>";
const std::string kKmlEnd = "</Document></kml>\n";

std::string Placemark(const std::string& name, const std::string& coordinates) {
  return "<Placemark><name>" + name + "</name><LineString><coordinates>" + coordinates +
         "</coordinates></LineString></Placemark>\n";
}

std::string Link(const std::string& href) {
  return "<NetworkLink><name>" + href + "</name><Link><href>" + href + "</href></Link>" +
         "</NetworkLink>\n";
}

const std::string kNorth = Placemark("Norte", "0,0 0,0.009");
const std::string kEast = Placemark("Este", "0,0.009 0.009,0.009");
const std::string kSouth = Placemark("Sur", "0.009,0.009 0.009,0");

// The same route as one KML file: what the archive must give.
ProgramResult AsKml(const std::string& placemarks) {
  return Cli({"--route", "--summary"}, kKmlStart + placemarks + kKmlEnd);
}

// As GDAL's LIBKML driver writes a KMZ: a doc.kml of NetworkLinks to one file per layer under
// layers/; here with a placemark of its own between them, which stays where it stands.
TEST(KmzTest, ReadsTheDocumentAndItsLinkedFilesInDocumentOrder) {
  const std::string kmz = ZipArchiveOf({
      ZipMember("layers/", "").Stored(),
      ZipMember("layers/south.kml", kKmlStart + kSouth + kKmlEnd),
      ZipMember("doc.kml", kKmlStart + Link("layers/north.kml") + kEast +
                               Link("./layers/south.kml") + kKmlEnd),
      ZipMember("layers/north.kml", kKmlStart + kNorth + kKmlEnd).Stored(),
      ZipMember("images/icon-1.png", std::string("\x89PNG\r\n\x1A\n", 8)),
  });
  const ProgramResult expected = AsKml(kNorth + kEast + kSouth);
  ASSERT_EQ(expected.ExitStatus, 0) << expected.Err;
  const ProgramResult from_file = FromFile(kmz, {"--summary"});
  EXPECT_EQ(from_file.ExitStatus, 0) << from_file.Err;
  EXPECT_TRUE(SameText(from_file.Out, expected.Out));
  EXPECT_TRUE(SameText(from_file.Err, ""));
  const ProgramResult from_pipe = Cli({"--route", "--summary"}, kmz);
  EXPECT_EQ(from_pipe.ExitStatus, 0) << from_pipe.Err;
  EXPECT_TRUE(SameText(from_pipe.Out, expected.Out));
}

// Without a doc.kml, the first KML file at the archive's root is the document; a KML in a
// folder is not, and a file of another kind neither.
TEST(KmzTest, TheDocumentIsDocKmlOrElseTheFirstKmlAtTheRoot) {
  const std::string kmz = ZipArchiveOf({ZipMember("files/other.kml", kKmlStart + kSouth + kKmlEnd),
                                        ZipMember("notes.txt", "a KML document follows"),
                                        ZipMember("Route.KML", kKmlStart + kNorth + kKmlEnd),
                                        ZipMember("second.kml", kKmlStart + kEast + kKmlEnd)});
  const ProgramResult result = FromFile(kmz, {"--summary"});
  EXPECT_EQ(result.ExitStatus, 0) << result.Err;
  EXPECT_TRUE(SameText(result.Out, AsKml(kNorth).Out));

  const ProgramResult no_document =
      FromFile(ZipArchiveOf({ZipMember("files/track.kml", kKmlStart + kNorth + kKmlEnd)}));
  EXPECT_EQ(no_document.ExitStatus, 2);
  EXPECT_TRUE(SameText(no_document.Out, ""));
  EXPECT_TRUE(SameText(no_document.Err,
                       "rumbalis-cli: a zip archive without a KML file at its root (doc.kml): it "
                       "is not a KMZ, and only a KMZ is read of zip archives\n"));
}

// A link to a URL, an absolute path, a drive, a file outside its folder or one the archive
// lacks is not followed, and the run says how many were not; neither is any link of a KML
// file read on its own. Nothing else changes.
TEST(KmzTest, LinksOutOfTheArchiveAreNotFollowed) {
  const std::string outward = Link("https://www.google.com/maps/d/kml?mid=abc") +
                              Link("/etc/passwd") + Link("C:\\Users\\route.kml") +
                              Link("files/../../route.kml") + Link("missing.kml") +
                              Link("file:north.kml");
  const std::string warning =
      "rumbalis-cli: warning: 6 NetworkLink(s) of the route file not followed: only the files "
      "inside a KMZ are read, never one elsewhere or on the network\n";
  const std::string kmz =
      ZipArchiveOf({ZipMember("doc.kml", kKmlStart + kNorth + outward + kKmlEnd),
                    ZipMember("north.kml", kKmlStart + kEast + kKmlEnd)});
  const ProgramResult result = FromFile(kmz, {"--summary"});
  EXPECT_EQ(result.ExitStatus, 0) << result.Err;
  EXPECT_TRUE(SameText(result.Out, AsKml(kNorth).Out));
  EXPECT_TRUE(SameText(result.Err, warning));

  const ProgramResult kml = Cli({"--route", "--summary"}, kKmlStart + kNorth + outward + kKmlEnd);
  EXPECT_TRUE(SameText(kml.Out, AsKml(kNorth).Out));
  EXPECT_TRUE(SameText(kml.Err, warning));

  // As My Maps exports a map that stays up to date: a document of one link to the web.
  const ProgramResult only_link = FromFile(ZipArchiveOf(
      {ZipMember("doc.kml", kKmlStart + Link("https://example.com/a.kml") + kKmlEnd)}));
  EXPECT_EQ(only_link.ExitStatus, 2);
  EXPECT_TRUE(SameText(only_link.Err,
                       "rumbalis-cli: the route has no segment: the file holds no point; it did "
                       "not follow 1 NetworkLink(s) (only the files inside a KMZ are read)\n"));
}

struct RefusedArchive {
  const char* Label;
  std::string Archive;
  std::string Message;  // after "rumbalis-cli: "
};

std::string Document(const std::string& inside) {
  return kKmlStart + inside + kKmlEnd;
}

// A chain of files, each linking the next: doc.kml, 1.kml, 2.kml...
std::vector<ZipMember> LinkChain(int files) {
  std::vector<ZipMember> members = {ZipMember("doc.kml", Document(Link("1.kml")))};
  for (int i = 1; i < files; ++i) {
    members.emplace_back(std::to_string(i) + ".kml",
                         Document(Link(std::to_string(i + 1) + ".kml")));
  }
  return members;
}

ZipMember Doc() {
  return ZipMember("doc.kml", Document(kNorth));
}

const std::vector<RefusedArchive> kRefusedArchives = {
    RefusedArchive{"Encrypted", ZipArchiveOf({Doc().WithFlags(1)}),
                   "doc.kml: it is encrypted: a KMZ is read as its maker wrote it, without "
                   "a password"},
    RefusedArchive{"OtherMethod", ZipArchiveOf({Doc().Stored().WithMethod(12)}),
                   "doc.kml: it is compressed by method 12, where only stored and deflated "
                   "files (methods 0 and 8) are read"},
    // Ten megabytes of blanks deflate to ten kilobytes: refused before they are inflated.
    RefusedArchive{"ZipBomb",
                   ZipArchiveOf({ZipMember(
                       "doc.kml", kKmlStart + std::string(10 << 20, ' ') + kNorth + kKmlEnd)}),
                   "doc.kml: it would inflate from 10374 bytes to 10485976 bytes, more than "
                   "100 times as many, as a zip bomb does"},
    RefusedArchive{"SizeTooLarge", ZipArchiveOf({Doc().WithSize(400)}),
                   "doc.kml: it holds 216 bytes, where the archive's directory says 400"},
    RefusedArchive{"SizeTooSmall", ZipArchiveOf({Doc().WithSize(100)}),
                   "doc.kml: its data do not match its check value (CRC-32)"},
    RefusedArchive{"WrongCheckValue", ZipArchiveOf({Doc().Stored().WithCrc(0x12345678)}),
                   "doc.kml: its data do not match its check value (CRC-32)"},
    RefusedArchive{"DamagedData", ZipArchiveOf({Doc().Stored().WithMethod(8)}),
                   "doc.kml: its compressed data are damaged"},
    // Two names for one file's data, whose sizes add up to more than the archive's.
    RefusedArchive{
        "SharedData",
        ZipArchiveOf({ZipMember("doc.kml", Document(Link("a.kml") + Link("b.kml"))),
                      ZipMember("a.kml", Document(kNorth + std::string(3000, ' '))).Stored(),
                      ZipMember("b.kml", "").SharingDataWith(1)}),
        "b.kml: its data overlap another file's in the archive, as a zip bomb's "
        "do"},
    RefusedArchive{"Cycle",
                   ZipArchiveOf({ZipMember("doc.kml", Document(kNorth + Link("a.kml"))),
                                 ZipMember("a.kml", Document("\n" + Link("doc.kml")))}),
                   "a.kml: line 3, column 1: a NetworkLink back to \"doc.kml\", which is "
                   "being read: its links go round in a circle"},
    RefusedArchive{"LinkedTwice",
                   ZipArchiveOf({ZipMember("doc.kml", Document(Link("a.kml") + Link("a.kml"))),
                                 ZipMember("a.kml", Document(kNorth))}),
                   "doc.kml: line 3, column 1: a second NetworkLink to \"a.kml\": each file "
                   "of a KMZ is read once"},
    RefusedArchive{"LinksTooDeep", ZipArchiveOf(LinkChain(10)),
                   "7.kml: line 2, column 55: NetworkLinks nested more than 8 files deep"},
    RefusedArchive{"LinkedFileNotKml",
                   ZipArchiveOf({ZipMember("doc.kml", Document(Link("track.gpx"))),
                                 ZipMember("track.gpx", "<gpx><wpt lat='0' lon='0'/></gpx>")}),
                   "track.gpx: line 1, column 1: an XML document of an unknown kind: its "
                   "root element is <gpx>, not <kml>"},
    RefusedArchive{"ErrorInLinkedFile",
                   ZipArchiveOf({ZipMember("doc.kml", Document(Link("a.kml"))),
                                 ZipMember("a.kml", Document(Placemark("X", "1,2 3")))}),
                   "a.kml: line 2: a coordinate tuple is lon,lat or lon,lat,alt, not \"3\""},
    // A directory that claims a billion files, in the zip format's 64-bit records.
    RefusedArchive{"BillionFiles", ZipArchiveOf({Doc()}, 1000000000),
                   "a zip archive of 1000000000 files, more than 65535: a KMZ holds a KML "
                   "document and the few files it shows"},
    RefusedArchive{"Empty", ZipArchiveOf({}),
                   "a zip archive without a KML file at its root (doc.kml): it is not a "
                   "KMZ, and only a KMZ is read of zip archives"},
    RefusedArchive{"NoDirectory", ZipArchiveOf({Doc()}).substr(0, 200),
                   "the route begins as a zip archive but is none: its directory is "
                   "missing or damaged"}};

// Each is one message and no output. (The cases of a table run in one test: each test is a
// process of its own.)
TEST(KmzTest, WhatAHostileArchiveHoldsIsRefused) {
  for (const RefusedArchive& refused : kRefusedArchives) {
    SCOPED_TRACE(refused.Label);
    const ProgramResult result = FromFile(refused.Archive);
    EXPECT_EQ(result.ExitStatus, 2);
    EXPECT_TRUE(SameText(result.Out, ""));
    EXPECT_TRUE(SameText(result.Err, "rumbalis-cli: " + refused.Message + "\n"));
  }
}

// Thousands of files are listed in a moment; the document may come last.
TEST(KmzTest, ThousandsOfFilesAreRead) {
  std::vector<ZipMember> members;
  for (int i = 0; i < 20000; ++i) {
    members.push_back(ZipMember("images/" + std::to_string(i) + ".png", "").Stored());
  }
  members.push_back(Doc());
  const ProgramResult result = FromFile(ZipArchiveOf(members), {"--summary"});
  EXPECT_EQ(result.ExitStatus, 0) << Abridged(result.Err);
  EXPECT_TRUE(SameText(result.Out, AsKml(kNorth).Out));
}

// As My Maps saves a map: doc.kml, its sizes and check value written after its data, beside
// the icons it uses.
TEST(KmzTest, SizesWrittenAfterTheDataAreRead) {
  const std::string kmz =
      ZipArchiveOf({ZipMember("doc.kml", Document(kNorth + kEast)).WithDataDescriptor(),
                    ZipMember("images/icon-1.png", "\x89PNG").WithDataDescriptor()});
  const ProgramResult result = Cli({"--route", "--summary"}, kmz);
  EXPECT_EQ(result.ExitStatus, 0) << result.Err;
  EXPECT_TRUE(SameText(result.Out, AsKml(kNorth + kEast).Out));
}

// A KMZ's document in another encoding, and a name after its geometry, as in a KML file.
TEST(KmzTest, ItsFilesAreReadAsKmlFilesAre) {
  const std::string latin1 =
      "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><kml><Placemark><LineString><coordinates>"
      "0,0 0,0.009</coordinates></LineString><name>Ca\xF1"
      "ada</name></Placemark></kml>";
  const ProgramResult result =
      FromFile(ZipArchiveOf({ZipMember("doc.kml", latin1)}), {"--summary"});
  EXPECT_EQ(result.ExitStatus, 0) << result.Err;
  EXPECT_TRUE(SameText(result.Out, AsKml(Placemark("Ca\xC3\xB1"
                                                   "ada",
                                                   "0,0 0,0.009"))
                                       .Out));
}

}  // namespace
