#include "cli/route_source.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

#include "cli/cli_errors.h"
#include "cli/command_line.h"
#include "cli/line_reader.h"
#include "cli/waypoint_line.h"

namespace rumbalis::cli {
namespace {

[[noreturn]] void RaiseInputError(std::string_view what) {
  throw InputError(std::string(what) + ": " + std::strerror(errno));
}

// A folder opens for reading like a file and fails only at the first read, where the
// message could no longer name it: it is refused here, by its name.
int OpenRoute(std::string_view path) {
  const std::string what = "cannot open the route " + std::string(path);
  const int fd = ::open(std::string(path).c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) RaiseInputError(what);
  struct stat status {};
  if (::fstat(fd, &status) == 0 && S_ISDIR(status.st_mode)) {
    ::close(fd);
    errno = EISDIR;
    RaiseInputError(what);
  }
  return fd;
}

// Removed from its folder at once: it disappears with the program, however that ends.
int MakeSpoolFile() {
  const char* folder = std::getenv("TMPDIR");
  std::string name = std::string(folder && *folder ? folder : "/tmp") + "/rumbalis-route-XXXXXX";
  const int fd = ::mkstemp(name.data());
  if (fd < 0) RaiseInputError("cannot make a temporary copy of the route in " + name);
  ::unlink(name.c_str());
  return fd;
}

void CheckLines(int fd, int copy_fd, RouteExtent& extent) {
  LineReader reader(fd, copy_fd);
  std::string_view line;
  while (reader.Next(line)) {
    const WaypointLine waypoint = ReadWaypointLine(line);
    if (waypoint.Kind == WaypointLine::LineKind::kTooFewFields) {
      throw UsageError("line " + std::to_string(reader.LineNumber()) +
                       ": a waypoint needs LON LAT [NAME], this line has a single field");
    }
    if (waypoint.Kind == WaypointLine::LineKind::kWaypoint) extent.Add(waypoint.Lon, waypoint.Lat);
  }
}

bool IsRewindable(int fd, off_t& start) {
  struct stat status {};
  if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) return false;
  start = ::lseek(fd, 0, SEEK_CUR);
  return start >= 0;
}

void Rewind(int fd, off_t start) {
  if (::lseek(fd, start, SEEK_SET) < 0) RaiseInputError("cannot read the route again");
}

}  // namespace

RouteSource::RouteSource(std::string_view path) {
  const bool standard_input = path.empty() || path == "-";
  fd_ = standard_input ? STDIN_FILENO : OpenRoute(path);
  owned_ = !standard_input;
  try {
    Prepare();
  } catch (...) {
    if (owned_) ::close(fd_);
    throw;
  }
}

void RouteSource::Prepare() {
  off_t start = 0;
  if (IsRewindable(fd_, start)) {
    CheckLines(fd_, -1, extent_);
    return Rewind(fd_, start);
  }
  const int spool = MakeSpoolFile();
  try {
    CheckLines(fd_, spool, extent_);
    Rewind(spool, 0);
  } catch (...) {
    ::close(spool);
    throw;
  }
  if (owned_) ::close(fd_);
  fd_ = spool;
  owned_ = true;
}

RouteSource::~RouteSource() {
  if (owned_) ::close(fd_);
}

}  // namespace rumbalis::cli
