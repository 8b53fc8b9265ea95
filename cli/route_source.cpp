/*
 * Checks a route completely in the constructor and leaves fd_ at the start of bytes that can be
 * read again, in the file itself or in a spooled copy. The first pass also settles the file's kind
 * and whether lines or loose points make the route, and Run relies on both. Run reads on from
 * where fd_ stands and does not rewind, so it serves for one pass.
 */
#include "cli/route_source.h"

#include <cerrno>
#include <cstring>
#include <string>

#include "cli/cli_errors.h"
#include "cli/platform/file_io.h"
#include "cli/routes/byte_input.h"
#include "cli/run_route.h"

namespace rumbalis::cli {
namespace {

[[noreturn]] void RaiseInputError(std::string_view what) {
  throw InputError(std::string(what) + ": " + std::strerror(errno));
}

int OpenRoute(std::string_view path) {
  const int fd = platform::OpenToRead(std::string(path));
  if (fd < 0) RaiseInputError("cannot open the route " + std::string(path));
  return fd;
}

int MakeSpoolFile() {
  std::string name;
  const int fd = platform::OpenSpoolFile(name);
  if (fd < 0) RaiseInputError("cannot make a temporary copy of the route in " + name);
  return fd;
}

// The first pass: counts the points of lines and the loose points, and gathers the extent of
// each kind when asked (only then are the coordinates read here at all).
class RouteCheck : public RouteVisitor {
 public:
  explicit RouteCheck(bool with_extent) : with_extent_(with_extent) {}

  void BeginLine() override {}
  void LinePoint(const RoutePoint& point) override {
    ++line_points_;
    if (with_extent_) line_extent_.Add(point.Lon, point.Lat);
  }
  void LoosePoint(const RoutePoint& point) override {
    ++loose_points_;
    if (with_extent_) loose_extent_.Add(point.Lon, point.Lat);
  }
  void SkippedGeometry() override { ++skipped_; }

  // The route is made of the lines, or of the loose points when there is no line.
  bool TakesLines() const { return line_points_ > 0 || loose_points_ == 0; }
  // Follows TakesLines, so that loose points beside a line do not widen the box.
  const RouteExtent& Extent() const { return TakesLines() ? line_extent_ : loose_extent_; }
  std::uint64_t Skipped() const { return skipped_; }

 private:
  bool with_extent_;
  std::uint64_t line_points_ = 0;
  std::uint64_t loose_points_ = 0;
  std::uint64_t skipped_ = 0;
  RouteExtent line_extent_;
  RouteExtent loose_extent_;
};

bool IsRewindable(int fd, std::int64_t& start) {
  if (!platform::IsRegularFile(fd)) return false;
  // A regular file given as standard input may already have been read in part, so the second pass
  // has to return to this position rather than to 0.
  start = platform::CurrentPosition(fd);
  return start >= 0;
}

void Rewind(int fd, std::int64_t start) {
  if (!platform::MoveTo(fd, start)) RaiseInputError("cannot read the route again");
}

}  // namespace

RouteSource::RouteSource(std::string_view path, bool with_extent) : with_extent_(with_extent) {
  const bool standard_input = path.empty() || path == "-";
  fd_ = standard_input ? platform::kStandardInput : OpenRoute(path);
  owned_ = !standard_input;
  try {
    Prepare();
  } catch (...) {
    // The destructor does not run when the constructor throws, so the descriptor is closed here.
    if (owned_) platform::Close(fd_);
    throw;
  }
}

void RouteSource::Prepare() {
  std::int64_t start = 0;
  const bool rewindable = IsRewindable(fd_, start);
  const int spool = rewindable ? -1 : MakeSpoolFile();
  try {
    ByteInput input(fd_, spool);
    kind_ = KindOfRouteFile(input.Start());
    RouteCheck check(with_extent_);
    ReadRouteFile(kind_, input, check);
    take_lines_ = check.TakesLines();
    extent_ = check.Extent();
    skipped_ = check.Skipped();
    // Writing the copy left the spool's position at its end; its bytes begin at 0.
    Rewind(rewindable ? fd_ : spool, rewindable ? start : 0);
  } catch (...) {
    // Closes the spool alone: fd_ is still the input, which the constructor closes if it is owned.
    if (spool >= 0) platform::Close(spool);
    throw;
  }
  if (rewindable) return;
  // The copy takes the input's place and is owned even when the input was standard input, so the
  // destructor closes it.
  if (owned_) platform::Close(fd_);
  fd_ = spool;
  owned_ = true;
}

bool RouteSource::Run(FormatOutput& output, OutputBuffer& out, int err_fd) {
  ByteInput input(fd_);
  return RunRoute(kind_, input, take_lines_, output, out, err_fd);
}

RouteSource::~RouteSource() {
  if (owned_) platform::Close(fd_);
}

}  // namespace rumbalis::cli
