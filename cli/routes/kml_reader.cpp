#include "cli/routes/kml_reader.h"

namespace rumbalis::cli {
namespace {

bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool IsSkippedGeometry(const XmlElement& element, bool in_polygon) {
  if (!element.Own) return element.Name == "Track" || element.Name == "MultiTrack";
  return element.Name == "Polygon" || element.Name == "Model" ||
         (element.Name == "LinearRing" && !in_polygon);
}

}  // namespace

void KmlReader::Start(const XmlElement& element) {
  ++depth_;
  if (depth_ == 1) root_ = element.At();
  if (IsSkippedGeometry(element, polygon_depth_ > 0)) {
    visitor_.SkippedGeometry(element.Name);
    has_geometry_ = placemark_depth_ > 0;
  }
  if (!element.Own) return;
  const std::string_view name = element.Name;
  if (name == "Placemark" && placemark_depth_ == 0) {
    placemark_depth_ = depth_;
    name_.Clear();
    has_geometry_ = false;
  } else if (name == "name" && placemark_depth_ > 0 && depth_ == placemark_depth_ + 1) {
    if (has_geometry_) {
      throw RouteFileError(element.At(),
                           "a Placemark's <name> after its geometry: KML puts the name first");
    }
    name_depth_ = depth_;
  } else if (name == "Polygon" && polygon_depth_ == 0) {
    polygon_depth_ = depth_;
  } else if (shape_ == Shape::kNone && polygon_depth_ == 0 && name == "Point") {
    StartShape(element, Shape::kPoint);
  } else if (shape_ == Shape::kNone && polygon_depth_ == 0 && name == "LineString") {
    StartShape(element, Shape::kLine);
    visitor_.BeginLine();
  } else if (shape_ != Shape::kNone && depth_ == shape_depth_ + 1 && name == "coordinates") {
    coordinates_depth_ = depth_;
    has_coordinates_ = true;
  } else if (name == "MultiGeometry") {
    has_geometry_ = placemark_depth_ > 0;
  }
}

void KmlReader::StartShape(const XmlElement& element, Shape shape) {
  shape_ = shape;
  shape_depth_ = depth_;
  shape_at_ = element.At();
  has_coordinates_ = false;
  tuples_ = 0;
  has_geometry_ = placemark_depth_ > 0;
}

void KmlReader::End(std::string_view, bool) {
  if (depth_ == coordinates_depth_) {
    EndTuple();
    coordinates_depth_ = 0;
  } else if (depth_ == shape_depth_) {
    EndShape();
  } else if (depth_ == name_depth_) {
    name_depth_ = 0;
  } else if (depth_ == polygon_depth_) {
    polygon_depth_ = 0;
  } else if (depth_ == placemark_depth_) {
    placemark_depth_ = 0;
    name_.Clear();
  }
  --depth_;
}

void KmlReader::EndShape() {
  if (shape_ == Shape::kPoint) {
    if (!has_coordinates_) throw RouteFileError(shape_at_, "a <Point> without <coordinates>");
    if (tuples_ != 1) {
      throw RouteFileError(shape_at_, "a <Point> holds one coordinate tuple, this one holds " +
                                          std::to_string(tuples_));
    }
    visitor_.LoosePoint({lon_, lat_, name_.Text(), point_line_});
  }
  shape_ = Shape::kNone;
  shape_depth_ = 0;
}

void KmlReader::Text(std::string_view text, bool from_reference, std::uint64_t line) {
  if (name_depth_ > 0) return name_.Add(text, from_reference);
  if (coordinates_depth_ == 0) return;
  // Tuples are taken whole between blanks rather than a character at a time.
  for (;;) {
    std::size_t end = 0;
    while (end < text.size() && !IsBlank(text[end])) ++end;
    if (end > 0) {
      if (tuple_.empty()) tuple_line_ = line;
      tuple_.append(text.substr(0, end));
    }
    if (end == text.size()) return;
    EndTuple();
    if (text[end] == '\n') ++line;
    text.remove_prefix(end + 1);
  }
}

// A tuple is lon,lat or lon,lat,alt: each text as written, an empty one too.
void KmlReader::EndTuple() {
  if (tuple_.empty()) return;
  const std::size_t first = tuple_.find(',');
  const std::size_t second = first == std::string::npos ? first : tuple_.find(',', first + 1);
  if (first == std::string::npos ||
      (second != std::string::npos && tuple_.find(',', second + 1) != std::string::npos)) {
    throw RouteFileError({tuple_line_, 0},
                         "a coordinate tuple is lon,lat or lon,lat,alt, not " + Quoted(tuple_));
  }
  const std::string_view tuple(tuple_);
  const std::string_view lon = tuple.substr(0, first);
  const std::string_view lat = tuple.substr(first + 1, second - first - 1);
  ++tuples_;
  ++points_;
  if (shape_ == Shape::kLine) {
    visitor_.LinePoint({lon, lat, name_.Text(), tuple_line_});
  } else if (tuples_ == 1) {
    lon_.assign(lon);
    lat_.assign(lat);
    point_line_ = tuple_line_;
  }
  tuple_.clear();
}

void KmlReader::Finish() {
  if (points_ == 0) {
    throw RouteFileError(root_, "a KML document without any point (no LineString or Point)");
  }
}

}  // namespace rumbalis::cli
