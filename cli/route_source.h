// A route made ready for its calculation pass: every line is checked first, so that a line
// that is not a waypoint is reported before any output, and the route is then read again
// from its start. A regular file is simply read twice; anything else (standard input from a
// pipe or a terminal, a FIFO) is copied while it is checked into an unnamed temporary file,
// which the second pass reads. Either way memory stays bounded by the longest line.
#pragma once

#include <string_view>

namespace rumbalis::cli {

class RouteSource {
 public:
  // `path` "" or "-" is standard input. Raises InputError when the route cannot be read, and
  // UsageError naming the first line that has fewer than two fields.
  explicit RouteSource(std::string_view path);
  RouteSource(const RouteSource&) = delete;
  RouteSource& operator=(const RouteSource&) = delete;
  ~RouteSource();

  // Positioned at the start of the route.
  int Descriptor() const { return fd_; }

 private:
  void Prepare();  // checks the lines and leaves fd_ at the start of the route

  int fd_ = -1;
  bool owned_ = false;
};

}  // namespace rumbalis::cli
