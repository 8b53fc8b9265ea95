/*
 * Opens a zip archive, picks its main KML document and reads it, bringing in the archive's other
 * files as links ask for them. SeekableRoute first supplies a descriptor whose position can be
 * moved, which ZipArchive lists and reads. KmzReading then reads the document and passes itself to
 * the XML reader as the follower of links, so each Follow calls Read again, one level deeper. Its
 * stack of open files and its set of finished ones decide which links are refused.
 */
#include "cli/routes/kmz_route.h"

#include <cerrno>
#include <cstring>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "cli/cli_errors.h"
#include "cli/platform/file_io.h"
#include "cli/routes/archive_link.h"
#include "cli/routes/ascii_case.h"
#include "cli/routes/xml_document.h"
#include "cli/routes/zip_archive.h"
#include "cli/write_all.h"

namespace rumbalis::cli {
namespace {

// A message about one file of the archive: named once, by the innermost file.
class ArchiveFileError : public InputError {
 public:
  using InputError::InputError;
};

bool EndsWithKml(std::string_view name) {
  // The length is tested first, as size() - 4 would wrap round for a shorter name.
  return name.size() >= 4 && SameIgnoringAsciiCase(name.substr(name.size() - 4), ".kml");
}

bool AtRoot(std::string_view name) {
  return name.find_first_of("/\\") == std::string_view::npos;
}

// The archive as a file whose position can be moved: the route file itself, or standard
// input copied to a temporary file.
class SeekableRoute {
 public:
  explicit SeekableRoute(ByteInput& input) {
    fd_ = input.Descriptor();
    size_ = platform::RegularFileSize(fd_);
    // A regular file is used through the input's own descriptor; owned_ stays false, so the
    // destructor leaves it open.
    if (size_ >= 0) return;
    std::string where;
    fd_ = platform::OpenSpoolFile(where);
    if (fd_ < 0) Fail("cannot make a temporary file in " + where, errno);
    owned_ = true;
    size_ = 0;
    for (std::string_view chunk = input.Next(); !chunk.empty(); chunk = input.Next()) {
      if (const int error = WriteAll(fd_, chunk)) Fail("cannot write a temporary file", error);
      size_ += static_cast<std::int64_t>(chunk.size());
    }
  }
  SeekableRoute(const SeekableRoute&) = delete;
  SeekableRoute& operator=(const SeekableRoute&) = delete;
  ~SeekableRoute() {
    if (owned_) platform::Close(fd_);
  }

  int Fd() const { return fd_; }
  std::int64_t Size() const { return size_; }

 private:
  [[noreturn]] void Fail(const std::string& what, int error) {
    // A constructor that throws gets no destructor call, so the temporary file is closed here.
    if (owned_) platform::Close(fd_);
    owned_ = false;
    throw InputError(what + ": " + std::strerror(error));
  }

  int fd_ = -1;
  bool owned_ = false;
  std::int64_t size_ = 0;
};

class KmzReading : public KmlLinks {
 public:
  KmzReading(ZipArchive& archive, RouteVisitor& visitor) : archive_(archive), visitor_(visitor) {}

  void ReadDocument(const std::string& name, const ZipArchive::Entry& entry) {
    Read(name, entry, visitor_);
  }

  void Follow(std::string_view href, FilePosition at, RouteVisitor& visitor) override {
    // The link is resolved against the file that holds it, which is the last one in reading_.
    const std::optional<std::string> target = ArchiveLinkTarget(reading_.back(), href);
    const std::optional<ZipArchive::Entry> entry = target ? archive_.Find(*target) : std::nullopt;
    if (!entry) return visitor.SkippedLink();
    // A file enters read_ when it is finished, so one still open is found here and gets the
    // message about a circle. With doc.kml linking to a.kml, a link in a.kml back to doc.kml stops
    // here.
    for (const std::string& name : reading_) {
      if (name == *target) {
        throw RouteFileError(at, "a NetworkLink back to " + Quoted(*target) +
                                     ", which is being read: its links go round in a circle");
      }
    }
    if (read_.contains(*target)) {
      throw RouteFileError(
          at, "a second NetworkLink to " + Quoted(*target) + ": each file of a KMZ is read once");
    }
    // The document itself counts: with doc.kml and seven linked files open the size is 8, and one
    // more link is refused.
    if (reading_.size() >= kDeepestLinks) {
      throw RouteFileError(
          at, "NetworkLinks nested more than " + std::to_string(kDeepestLinks) + " files deep");
    }
    Read(*target, *entry, visitor);
  }

 private:
  void Read(const std::string& name, const ZipArchive::Entry& entry, RouteVisitor& visitor) {
    reading_.push_back(name);
    try {
      const std::unique_ptr<ChunkInput> input = archive_.Open(entry);
      ReadXmlRoute(*input, visitor, this, true);
    } catch (const ArchiveFileError&) {
      // The innermost Read has already put its file's name in front. An error in a.kml, linked
      // from doc.kml, reads "a.kml: ..." and not "doc.kml: a.kml: ...".
      throw;
    } catch (const InputError& error) {
      throw ArchiveFileError(Excerpt(name) + ": " + error.what());
    }
    reading_.pop_back();
    read_.insert(name);
  }

  ZipArchive& archive_;
  RouteVisitor& visitor_;
  std::vector<std::string> reading_;  // the files being read, each linked from the one before
  std::unordered_set<std::string> read_;
};

}  // namespace

void ReadKmzRoute(ByteInput& input, RouteVisitor& visitor) {
  // Declared before the archive and so destroyed after it: the descriptor stays open as long as
  // the archive uses it.
  const SeekableRoute route(input);
  std::optional<std::pair<std::string, ZipArchive::Entry>> doc;
  std::optional<std::pair<std::string, ZipArchive::Entry>> first_kml;
  ZipArchive archive(route.Fd(), route.Size(),
                     [&](std::string_view name, const ZipArchive::Entry& entry) {
                       if (!AtRoot(name) || !EndsWithKml(name)) return;
                       if (!first_kml) first_kml.emplace(name, entry);
                       // An archive that lists a.kml and then DOC.KML sets first_kml to the former
                       // and doc to the latter, and doc wins. Without such a name the first KML
                       // file at the root is taken.
                       if (!doc && SameIgnoringAsciiCase(name, "doc.kml")) doc.emplace(name, entry);
                     });
  if (!doc) doc = first_kml;
  if (!doc) {
    throw InputError(
        "a zip archive without a KML file at its root (doc.kml): it is not a KMZ, and only a "
        "KMZ is read of zip archives");
  }
  KmzReading(archive, visitor).ReadDocument(doc->first, doc->second);
}

}  // namespace rumbalis::cli
