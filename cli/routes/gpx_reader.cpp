/*
 * Turns an XML document's start, end and text events into visitor calls, telling which elements
 * count by their depth and by the container open around them. StartPoint keeps a point's
 * coordinates, Text gathers its name, and End hands the point over, because the name comes after
 * the start tag. Each Start needs its End, or depth_ no longer fits the elements.
 */
#include "cli/routes/gpx_reader.h"

#include "cli/routes/decimal_coordinate.h"

namespace rumbalis::cli {

void GpxReader::Start(const XmlElement& element) {
  ++depth_;
  // An element that is not Own is counted before it is passed over, since End lowers depth_ for
  // every element.
  if (!element.Own) return;
  const std::string_view name = element.Name;
  if (point_depth_ > 0) {
    // Just a direct child of the point names it: for a wpt at depth 2 that is a name at depth 3,
    // not one nested further down.
    if (name_depth_ == 0 && depth_ == point_depth_ + 1 && name == "name") name_depth_ = depth_;
    return;
  }
  if (depth_ == 2) {
    if (name == "wpt") return StartPoint(element, PointKind::kLoose);
    if (name == "trk") container_ = Container::kTrack;
    if (name == "rte") {
      container_ = Container::kRoute;
      visitor_.BeginLine();
    }
  } else if (depth_ == 3) {
    if (container_ == Container::kRoute && name == "rtept") {
      return StartPoint(element, PointKind::kLine);
    }
    if (container_ == Container::kTrack && name == "trkseg") {
      // While a segment is open it replaces the track as container, and End puts the track back,
      // so that the next trkseg begins a line of its own.
      container_ = Container::kTrackSegment;
      visitor_.BeginLine();
    }
  } else if (depth_ == 4 && container_ == Container::kTrackSegment && name == "trkpt") {
    StartPoint(element, PointKind::kLine);
  }
}

void GpxReader::StartPoint(const XmlElement& element, PointKind kind) {
  const char* lat = AttributeValue(element, "lat");
  const char* lon = AttributeValue(element, "lon");
  if (!lat || !lon) {
    throw RouteFileError(element.At(), "a <" + std::string(element.Name) + "> without its " +
                                           (lat ? "lon" : "lat") + " attribute");
  }
  // Both are xsd:decimal: the blanks at either end are not part of the number.
  const FilePosition at = element.At();
  lat_.assign(DecimalCoordinate(lat, at, "the lat attribute"));
  lon_.assign(DecimalCoordinate(lon, at, "the lon attribute"));
  point_line_ = at.Line;
  point_kind_ = kind;
  point_depth_ = depth_;
  name_.Clear();
}

void GpxReader::End(std::string_view, bool) {
  // The name is tested before the point because it closes first. With neither open both depths are
  // 0, which depth_, at least 1 here, cannot equal.
  if (depth_ == name_depth_) {
    name_depth_ = 0;
  } else if (depth_ == point_depth_) {
    const RoutePoint point{lon_, lat_, name_.Text(), point_line_};
    point_kind_ == PointKind::kLine ? visitor_.LinePoint(point) : visitor_.LoosePoint(point);
    point_depth_ = 0;
  } else if (depth_ == 3 && container_ == Container::kTrackSegment) {
    container_ = Container::kTrack;
  } else if (depth_ == 2) {
    container_ = Container::kNone;
  }
  --depth_;
}

void GpxReader::Text(std::string_view text, bool from_reference, std::uint64_t) {
  if (name_depth_ > 0) name_.Add(text, from_reference);
}

}  // namespace rumbalis::cli
