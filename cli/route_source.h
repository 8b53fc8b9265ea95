// A route file made ready for its calculation pass: the whole file is read and checked
// first, so that what is wrong with it is reported before any output, and then read again
// from its start for the calculation. A regular file is simply read twice; anything else
// (standard input from a pipe or a terminal, a FIFO) is copied while it is checked into an
// unnamed temporary file, which the second pass reads. Either way memory stays bounded by the
// file's longest line or text (see the readers in routes/). When asked, the first pass also
// gathers the box that holds the route's places, for the format that draws it.
#pragma once

#include <cstdint>
#include <string_view>

#include "cli/formats/format_output.h"
#include "cli/formats/route_extent.h"
#include "cli/output_buffer.h"
#include "cli/routes/route_file.h"

namespace rumbalis::cli {

class RouteSource {
 public:
  // `path` "" or "-" is standard input; `with_extent`: gather the extent. Raises InputError
  // when the route cannot be read or is not a route (see ReadRouteFile), and UsageError
  // naming the first line of a text route that has fewer than two fields.
  RouteSource(std::string_view path, bool with_extent);
  RouteSource(const RouteSource&) = delete;
  RouteSource& operator=(const RouteSource&) = delete;
  ~RouteSource();

  // The box of every drawable point of the route, when gathered.
  const RouteExtent& Extent() const { return extent_; }
  // How many geometries the file has that make no route (polygons, say).
  std::uint64_t SkippedGeometries() const { return skipped_; }

  // The second pass: calculates the route's segments into `output` (see RunRoute). Returns
  // false when any segment failed.
  bool Run(FormatOutput& output, OutputBuffer& out, int err_fd);

 private:
  void Prepare();  // checks the file and leaves fd_ at its start

  int fd_ = -1;
  bool owned_ = false;
  bool with_extent_ = false;
  RouteFileKind kind_ = RouteFileKind::kText;
  bool take_lines_ = true;
  RouteExtent extent_;
  std::uint64_t skipped_ = 0;
};

}  // namespace rumbalis::cli
