/*
 * Turns a route's points into segments while the file is being read, holding only the previous
 * point's coordinates. Each point is shown and, unless it opens a chain, ends a segment from the
 * one before: points 1, 2 and 3 give 1 to 2 and 2 to 3.
 */
#include "cli/run_route.h"

#include <string>
#include <string_view>

#include "cli/run_segment.h"

namespace rumbalis::cli {
namespace {

class RouteRun : public RouteVisitor {
 public:
  RouteRun(bool take_lines, FormatOutput& output, OutputBuffer& out, int err_fd)
      : take_lines_(take_lines), output_(output), out_(out), err_fd_(err_fd) {}

  void BeginLine() override {
    // When loose points are taken, line starts are ignored, so points on both sides of a line stay
    // in one chain.
    if (take_lines_) EndChain();
  }
  void LinePoint(const RoutePoint& point) override {
    if (take_lines_) Add(point);
  }
  void LoosePoint(const RoutePoint& point) override {
    if (!take_lines_) Add(point);
  }

  void EndChain() {
    // A chain opens at its first point, so a line without points sends the output neither a begin
    // nor an end.
    if (!in_chain_) return;
    output_.EndChain();
    in_chain_ = false;
  }
  bool AllSucceeded() const { return all_succeeded_; }

 private:
  void Add(const RoutePoint& point) {
    if (!in_chain_) {
      output_.BeginChain();
      in_chain_ = true;
      has_start_ = false;
    }
    output_.ShowWaypoint({point.Lon, point.Lat, point.Name});
    if (has_start_) {
      const SegmentTexts texts{start_lon_, start_lat_, point.Lon, point.Lat, point.Name};
      // RunSegment runs whatever the earlier results were; one false keeps the total false.
      all_succeeded_ &=
          RunSegment(texts, output_, out_, err_fd_, "line " + std::to_string(point.Line) + ": ");
    }
    // The start texts of the next segment: this point's, kept as the reader moves on.
    start_lon_.assign(point.Lon);
    start_lat_.assign(point.Lat);
    has_start_ = true;
  }

  const bool take_lines_;
  FormatOutput& output_;
  OutputBuffer& out_;
  const int err_fd_;
  bool in_chain_ = false;
  bool has_start_ = false;
  std::string start_lon_;
  std::string start_lat_;
  bool all_succeeded_ = true;
};

}  // namespace

bool RunRoute(RouteFileKind kind, ByteInput& input, bool take_lines, FormatOutput& output,
              OutputBuffer& out, int err_fd) {
  RouteRun run(take_lines, output, out, err_fd);
  ReadRouteFile(kind, input, run);
  // No further line start closes the last chain, so it is closed here.
  run.EndChain();
  return run.AllSucceeded();
}

}  // namespace rumbalis::cli
