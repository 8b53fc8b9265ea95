#include "cli/route_source.h"

#include <cerrno>
#include <cstring>
#include <string>

#include "cli/cli_errors.h"
#include "cli/platform/file_io.h"
#include "cli/routes/byte_input.h"
#include "cli/routes/name_controls.h"
#include "cli/routes/route_file.h"
#include "cli/routes/route_tally.h"
#include "cli/run_route.h"

namespace rumbalis::cli {
namespace {

int OpenRoute(std::string_view path) {
  const int fd = platform::OpenToRead(std::string(path));
  if (fd < 0) {
    throw InputError("cannot open the route " + std::string(path) + ": " + std::strerror(errno));
  }
  return fd;
}

// A route file open for its reading, closed when the reading ends however it ends; standard
// input stays open.
struct OpenedRoute {
  OpenedRoute(int fd, bool owned) : Fd(fd), Owned(owned) {}
  OpenedRoute(const OpenedRoute&) = delete;
  OpenedRoute& operator=(const OpenedRoute&) = delete;
  ~OpenedRoute() {
    if (Owned) platform::Close(Fd);
  }
  int Fd;
  bool Owned;
};

// The first pass: counts what the file gives (see RouteTally), gathers the extent of each
// kind of point when asked (only then are the coordinates read here at all), and keeps the
// points for the calculation: the loose ones only while no line has a point, since a line
// makes them no part of the route. Every name is kept without its control characters,
// whatever its reader.
class RouteCheck : public RouteVisitor {
 public:
  RouteCheck(bool with_extent, RouteSpool& spool) : with_extent_(with_extent), spool_(spool) {}

  void BeginLine() override {
    tally_.BeginLine();
    spool_.BeginLine();
  }
  void LinePoint(const RoutePoint& point) override {
    tally_.LinePoint(point.Line);
    if (with_extent_) line_extent_.Add(point.Lon, point.Lat);
    spool_.LinePoint(Kept(point));
  }
  void LoosePoint(const RoutePoint& point) override {
    tally_.LoosePoint(point.Line);
    if (with_extent_) loose_extent_.Add(point.Lon, point.Lat);
    if (!tally_.HasLinePoints()) spool_.LoosePoint(Kept(point));
  }
  void SkippedGeometry(std::string_view kind) override { tally_.SkippedGeometry(kind); }
  void SkippedLink() override { tally_.SkippedLink(); }

  const RouteTally& Tally() const { return tally_; }
  const RouteExtent& Extent() const { return tally_.TakesLines() ? line_extent_ : loose_extent_; }

 private:
  RoutePoint Kept(const RoutePoint& point) {
    return {point.Lon, point.Lat, WithoutControls(point.Name, name_), point.Line};
  }

  bool with_extent_;
  RouteSpool& spool_;
  RouteTally tally_;
  RouteExtent line_extent_;
  RouteExtent loose_extent_;
  std::string name_;  // a name without its control characters, when it had some
};

}  // namespace

RouteSource::RouteSource(std::string_view path, bool with_extent) {
  const bool standard_input = path.empty() || path == "-";
  const OpenedRoute route(standard_input ? platform::kStandardInput : OpenRoute(path),
                          !standard_input);
  Read(route.Fd, with_extent);
}

RouteSource::RouteSource(int fd, bool with_extent) {
  Read(fd, with_extent);
}

void RouteSource::Read(int fd, bool with_extent) {
  ByteInput input(fd);
  const RouteHead head = input.Start();  // its line is valid until the reading starts
  const RouteFileKind kind = KindOfRouteFile(head);
  RouteCheck check(with_extent, spool_);
  ReadRouteFile(kind, head, input, check);
  const RouteTally& tally = check.Tally();
  tally.RequireSegment(head.Empty, kind);
  take_lines_ = tally.TakesLines();
  extent_ = check.Extent();
  skipped_ = tally.SkippedGeometries();
  skipped_links_ = tally.SkippedLinks();
}

bool RouteSource::Run(FormatOutput& output, OutputBuffer& out, int err_fd) {
  return RunRoute(spool_, take_lines_, output, out, err_fd);
}

}  // namespace rumbalis::cli
