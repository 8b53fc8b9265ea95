#include "cli/route_source.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <string>

#include "cli/cli_errors.h"
#include "cli/command_line.h"
#include "cli/line_reader.h"
#include "cli/platform/file_io.h"
#include "cli/waypoint_line.h"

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

// `extent` is null when not wanted: the coordinates are then not read here at all.
void CheckLines(int fd, int copy_fd, RouteExtent* extent) {
  LineReader reader(fd, copy_fd);
  std::string_view line;
  while (reader.Next(line)) {
    const WaypointLine waypoint = ReadWaypointLine(line);
    if (waypoint.Kind == WaypointLine::LineKind::kTooFewFields) {
      throw UsageError("line " + std::to_string(reader.LineNumber()) +
                       ": a waypoint needs LON LAT [NAME], this line has a single field");
    }
    if (extent && waypoint.Kind == WaypointLine::LineKind::kWaypoint) {
      extent->Add(waypoint.Lon, waypoint.Lat);
    }
  }
}

bool IsRewindable(int fd, std::int64_t& start) {
  if (!platform::IsRegularFile(fd)) return false;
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
    if (owned_) platform::Close(fd_);
    throw;
  }
}

void RouteSource::Prepare() {
  RouteExtent* const extent = with_extent_ ? &extent_ : nullptr;
  std::int64_t start = 0;
  if (IsRewindable(fd_, start)) {
    CheckLines(fd_, -1, extent);
    return Rewind(fd_, start);
  }
  const int spool = MakeSpoolFile();
  try {
    CheckLines(fd_, spool, extent);
    Rewind(spool, 0);
  } catch (...) {
    platform::Close(spool);
    throw;
  }
  if (owned_) platform::Close(fd_);
  fd_ = spool;
  owned_ = true;
}

RouteSource::~RouteSource() {
  if (owned_) platform::Close(fd_);
}

}  // namespace rumbalis::cli
