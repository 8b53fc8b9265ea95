// GPX (1.0 or 1.1): each route (rte) is a line of its route points (rtept), each track
// segment (trkseg) of each track (trk) a line of its track points (trkpt), in document order;
// the waypoints (wpt) are the loose points. A point's coordinate texts are its lat and lon
// attributes, each a decimal number (see DecimalCoordinate), its name its <name>.
#pragma once

#include <cstdint>
#include <string>

#include "cli/routes/xml_document.h"
#include "cli/routes/xml_name.h"

namespace rumbalis::cli {

class GpxReader : public XmlRouteReader {
 public:
  explicit GpxReader(RouteVisitor& visitor) : visitor_(visitor) {}

  void Start(const XmlElement& element) override;
  void End(std::string_view name, bool own) override;
  bool WantsText() const override { return name_depth_ > 0; }
  void Text(std::string_view text, bool from_reference, std::uint64_t line) override;

 private:
  enum class PointKind { kNone, kLine, kLoose };
  enum class Container { kNone, kRoute, kTrack, kTrackSegment };

  void StartPoint(const XmlElement& element, PointKind kind);

  RouteVisitor& visitor_;
  int depth_ = 0;  // of the element open last, the root's being 1
  Container container_ = Container::kNone;
  int point_depth_ = 0;  // of the open point, or 0
  int name_depth_ = 0;   // of the open point's open <name>, or 0
  PointKind point_kind_ = PointKind::kNone;
  std::string lon_;
  std::string lat_;
  std::uint64_t point_line_ = 0;
  XmlName name_;
};

}  // namespace rumbalis::cli
