// KML: each LineString (in a Placemark, or in a MultiGeometry inside one) is a line of its
// coordinate tuples, lon,lat[,alt] (the altitude is not used), in document order; each Point
// is a loose point. Every point takes the name of its Placemark, whose <name> KML puts ahead
// of the geometry. Polygons, lone LinearRings, Models and gx tracks are skipped and counted.
// The coordinates are read tuple by tuple as they come, so that a line of a million points
// takes no more memory than one of two.
#pragma once

#include <cstdint>
#include <string>

#include "cli/routes/xml_document.h"
#include "cli/routes/xml_name.h"

namespace rumbalis::cli {

class KmlReader : public XmlRouteReader {
 public:
  explicit KmlReader(RouteVisitor& visitor) : visitor_(visitor) {}

  void Start(const XmlElement& element) override;
  void End(std::string_view name, bool own) override;
  void Text(std::string_view text, bool from_reference, std::uint64_t line) override;
  void Finish() override;

 private:
  enum class Shape { kNone, kPoint, kLine };

  void StartShape(const XmlElement& element, Shape shape);
  void EndShape();
  void EndTuple();
  void CountSkipped(const XmlElement& element);

  RouteVisitor& visitor_;
  FilePosition root_;
  int depth_ = 0;  // of the element open last, the root's being 1

  int placemark_depth_ = 0;  // of the open Placemark, or 0
  int name_depth_ = 0;       // of its open <name>, or 0
  XmlName name_;
  bool has_geometry_ = false;  // the open Placemark's geometry has begun

  int polygon_depth_ = 0;  // of the open Polygon, whose rings are part of it, or 0
  Shape shape_ = Shape::kNone;
  int shape_depth_ = 0;
  FilePosition shape_at_;
  int coordinates_depth_ = 0;  // of the shape's open <coordinates>, or 0
  bool has_coordinates_ = false;
  std::uint64_t tuples_ = 0;  // of the open shape

  std::string tuple_;  // the tuple being read
  std::uint64_t tuple_line_ = 0;
  std::string lon_;  // of the open Point's tuple
  std::string lat_;
  std::uint64_t point_line_ = 0;

  std::uint64_t points_ = 0;
};

}  // namespace rumbalis::cli
