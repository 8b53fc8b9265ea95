// KML as Google Earth, My Maps and GDAL write it: each LineString (in a Placemark, or in a
// MultiGeometry inside one) is a line of its coordinate tuples, lon,lat[,alt] (the altitude
// is not used), and so is each gx:Track of its gx:coords (in a gx:MultiTrack too, each track
// a line of its own), in document order; each Point is a loose point. Every point takes the
// name of its Placemark, wherever the Placemark puts its <name>: points that come before it
// wait, kept as the route's points are (see RouteSpool), in memory bounded whatever their
// number. Polygons, lone LinearRings and Models are skipped and counted. A NetworkLink's file
// is read where the link stands when `links` follows it, and is otherwise counted as a link
// not followed. The coordinates are read tuple by tuple as they come, so that a line of a
// million points takes no more memory than one of two.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "cli/routes/kml_coordinates.h"
#include "cli/routes/route_spool.h"
#include "cli/routes/xml_document.h"
#include "cli/routes/xml_name.h"

namespace rumbalis::cli {

class KmlReader : public XmlRouteReader, private KmlTuples::Receiver {
 public:
  KmlReader(RouteVisitor& visitor, KmlLinks* links) : visitor_(visitor), links_(links) {}

  void Start(const XmlElement& element) override;
  void End(std::string_view name, bool own) override;
  bool WantsText() const override { return text_ != Reading::kNone; }
  void Text(std::string_view text, bool from_reference, std::uint64_t line) override;

 private:
  enum class Shape { kNone, kPoint, kLine, kTrack };
  // The text being read, of which element.
  enum class Reading { kNone, kName, kCoordinates, kGxCoord, kHref };

  void StartOwn(const XmlElement& element);
  void StartShape(const XmlElement& element, Shape shape);
  void EndShape();
  void EndGxCoord();
  void EndNetworkLink();
  void Tuple(const KmlPosition& position) override;

  // Where the Placemark's points go: to the visitor once its name is known, else to wait.
  RouteVisitor& PointsTo();
  void EndName();

  RouteVisitor& visitor_;
  KmlLinks* const links_;
  int depth_ = 0;  // of the element open last, the root's being 1
  Reading text_ = Reading::kNone;
  int text_depth_ = 0;  // of the element whose text is read

  int placemark_depth_ = 0;  // of the open Placemark, or 0
  XmlName name_;
  bool has_name_ = false;              // its <name> has ended
  std::optional<RouteSpool> waiting_;  // its points that came before its <name>

  int polygon_depth_ = 0;  // of the open Polygon, whose rings are part of it, or 0
  Shape shape_ = Shape::kNone;
  int shape_depth_ = 0;
  FilePosition shape_at_;
  bool has_coordinates_ = false;
  std::uint64_t tuples_ = 0;  // of the open shape
  KmlTuples tuples_read_{*this};
  std::string lon_;  // of the open Point's tuple
  std::string lat_;
  std::uint64_t point_line_ = 0;

  std::string gx_coord_;  // the text of the open gx:coord
  FilePosition gx_coord_at_;

  int link_depth_ = 0;  // of the open NetworkLink, or 0
  FilePosition link_at_;
  std::string href_;  // the text of the link's <href>, as far as read
};

}  // namespace rumbalis::cli
