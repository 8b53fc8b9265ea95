#include "cli/route_source.h"

#include <cerrno>
#include <cstring>
#include <string>

#include "cli/cli_errors.h"
#include "cli/platform/file_io.h"
#include "cli/routes/byte_input.h"
#include "cli/routes/name_controls.h"
#include "cli/routes/route_file.h"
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

// The first pass: counts the points of lines and the loose points, gathers the extent of each
// kind when asked (only then are the coordinates read here at all), and keeps the points for
// the calculation: the loose ones only while no line has a point, since a line makes them no
// part of the route. Every name is kept without its control characters, whatever its reader.
class RouteCheck : public RouteVisitor {
 public:
  RouteCheck(bool with_extent, RouteSpool& spool) : with_extent_(with_extent), spool_(spool) {}

  void BeginLine() override { spool_.BeginLine(); }
  void LinePoint(const RoutePoint& point) override {
    ++line_points_;
    if (with_extent_) line_extent_.Add(point.Lon, point.Lat);
    spool_.LinePoint(Kept(point));
  }
  void LoosePoint(const RoutePoint& point) override {
    ++loose_points_;
    if (with_extent_) loose_extent_.Add(point.Lon, point.Lat);
    if (line_points_ == 0) spool_.LoosePoint(Kept(point));
  }
  void SkippedGeometry(std::string_view) override { ++skipped_; }

  // The route is made of the lines, or of the loose points when there is no line.
  bool TakesLines() const { return line_points_ > 0 || loose_points_ == 0; }
  const RouteExtent& Extent() const { return TakesLines() ? line_extent_ : loose_extent_; }
  std::uint64_t Skipped() const { return skipped_; }

 private:
  RoutePoint Kept(const RoutePoint& point) {
    return {point.Lon, point.Lat, WithoutControls(point.Name, name_), point.Line};
  }

  bool with_extent_;
  RouteSpool& spool_;
  std::uint64_t line_points_ = 0;
  std::uint64_t loose_points_ = 0;
  std::uint64_t skipped_ = 0;
  RouteExtent line_extent_;
  RouteExtent loose_extent_;
  std::string name_;  // a name without its control characters, when it had some
};

// Reads the route file from `fd` into `check`.
void ReadRoute(int fd, RouteCheck& check) {
  ByteInput input(fd);
  ReadRouteFile(KindOfRouteFile(input.Start()), input, check);
}

}  // namespace

RouteSource::RouteSource(std::string_view path, bool with_extent) {
  const bool standard_input = path.empty() || path == "-";
  const OpenedRoute route(standard_input ? platform::kStandardInput : OpenRoute(path),
                          !standard_input);
  RouteCheck check(with_extent, spool_);
  ReadRoute(route.Fd, check);
  take_lines_ = check.TakesLines();
  extent_ = check.Extent();
  skipped_ = check.Skipped();
}

bool RouteSource::Run(FormatOutput& output, OutputBuffer& out, int err_fd) {
  return RunRoute(spool_, take_lines_, output, out, err_fd);
}

}  // namespace rumbalis::cli
