#include "cli/routes/route_spool.h"

#include "cli/routes/spool_records.h"

namespace rumbalis::cli {
namespace {

// A record (see spool_records.h) is its kind, with kSameName when the point's name is the
// previous point's; then, for a point, the step from the previous point's line and each text,
// the name left out when it is the same.
constexpr unsigned char kBeginLine = 0;
constexpr unsigned char kLinePoint = 1;
constexpr unsigned char kLoosePoint = 2;
constexpr unsigned char kKind = 3;
constexpr unsigned char kSameName = 4;

// A longer name is not kept to compare with the next one: memory stays that of short texts.
constexpr std::size_t kLongName = 256;

}  // namespace

void RouteSpool::BeginLine() {
  writer_.Byte(kBeginLine);
  writer_.End();
}

void RouteSpool::LinePoint(const RoutePoint& point) {
  Record(kLinePoint, point);
}

void RouteSpool::LoosePoint(const RoutePoint& point) {
  Record(kLoosePoint, point);
}

void RouteSpool::Record(unsigned char kind, const RoutePoint& point) {
  const bool same_name = has_last_name_ && point.Name == last_name_;
  writer_.Byte(same_name ? kind | kSameName : kind);
  writer_.Number(point.Line - last_line_);  // modulo 2^64, as it is read back
  writer_.Text(point.Lon);
  writer_.Text(point.Lat);
  if (!same_name) {
    writer_.Text(point.Name);
    has_last_name_ = point.Name.size() < kLongName;
    last_name_.assign(has_last_name_ ? point.Name : std::string_view());
  }
  last_line_ = point.Line;
  writer_.End();
}

void RouteSpool::Replay(RouteVisitor& visitor) {
  RecordReader reader(bytes_);
  std::string lon;
  std::string lat;
  std::string name;
  std::uint64_t line = 0;
  while (!reader.AtEnd()) {
    const unsigned char kind = reader.Byte();
    if ((kind & kKind) == kBeginLine) {
      visitor.BeginLine();
      continue;
    }
    line += reader.Number();
    reader.Text(lon);
    reader.Text(lat);
    if (!(kind & kSameName)) reader.Text(name);
    const RoutePoint point{lon, lat, name, line};
    (kind & kKind) == kLinePoint ? visitor.LinePoint(point) : visitor.LoosePoint(point);
  }
}

}  // namespace rumbalis::cli
