// What a route file's reader gives, written down one event a line, and input handed over in
// the pieces a test chooses: for the readers' tests, without a program in between.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "cli/routes/chunk_input.h"
#include "cli/routes/route_points.h"

namespace rumbalis::testing {

// "line", "point LON|LAT|NAME @LINE" (a line's), "loose LON|LAT|NAME @LINE",
// "skipped KIND" and "link", each ended by a line feed.
class RecordedRoute : public cli::RouteVisitor {
 public:
  void BeginLine() override { events += "line\n"; }
  void LinePoint(const cli::RoutePoint& point) override { Point("point", point); }
  void LoosePoint(const cli::RoutePoint& point) override { Point("loose", point); }
  void SkippedGeometry(std::string_view kind) override {
    events += "skipped " + std::string(kind) + "\n";
  }
  void SkippedLink() override { events += "link\n"; }

  std::string events;

 private:
  void Point(const char* kind, const cli::RoutePoint& point) {
    events += std::string(kind) + " " + std::string(point.Lon) + "|" + std::string(point.Lat) +
              "|" + std::string(point.Name) + " @" + std::to_string(point.Line) + "\n";
  }
};

class PiecesInput : public cli::ChunkInput {
 public:
  explicit PiecesInput(std::vector<std::string> pieces) : pieces_(std::move(pieces)) {}
  std::string_view Next() override {
    while (next_ < pieces_.size() && pieces_[next_].empty()) ++next_;
    return next_ < pieces_.size() ? std::string_view(pieces_[next_++]) : std::string_view();
  }

 private:
  std::vector<std::string> pieces_;
  std::size_t next_ = 0;
};

}  // namespace rumbalis::testing
