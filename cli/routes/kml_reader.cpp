/*
 * Follows the XML reader's Start, Text and End calls with a depth counter and turns shapes into
 * lines and points for the visitor. Each open element of interest is remembered by its depth, with
 * 0 for none, and End finds what is closing by comparing depths. Start picks in text_ where the
 * coming text goes, Text collects it, and End acts on it. Points pass through PointsTo, which
 * holds them back in a spool while their Placemark's name is still unknown.
 */
#include "cli/routes/kml_reader.h"

#include "cli/routes/named_points.h"
#include "cli/routes/text_form.h"

namespace rumbalis::cli {
namespace {

// Google's extensions to KML: gx:Track, gx:MultiTrack and gx:coord among them.
constexpr std::string_view kGxNamespace = "http://www.google.com/kml/ext/2.2";

}  // namespace

void KmlReader::Start(const XmlElement& element) {
  // Raised before any comparison and lowered last in End, so that an element's Start and End see
  // the same depth.
  ++depth_;
  if (element.Own) return StartOwn(element);
  // A track or coord counts by its namespace, so the prefix the file chose for it does not matter.
  if (element.Namespace != kGxNamespace) return;
  if (element.Name == "Track" && shape_ == Shape::kNone && polygon_depth_ == 0) {
    // A gx:MultiTrack's tracks are lines of their own: it needs nothing more.
    StartShape(element, Shape::kTrack);
    PointsTo().BeginLine();
  } else if (element.Name == "coord" && shape_ == Shape::kTrack && depth_ == shape_depth_ + 1) {
    text_ = Reading::kGxCoord;
    text_depth_ = depth_;
    gx_coord_.clear();
    gx_coord_at_ = element.At();
  }
}

void KmlReader::StartOwn(const XmlElement& element) {
  const std::string_view name = element.Name;
  if (name == "Placemark" && placemark_depth_ == 0) {
    placemark_depth_ = depth_;
    // The name starts empty for each Placemark, so that no point takes the one before's.
    name_.Clear();
    has_name_ = false;
  } else if (name == "name" && placemark_depth_ > 0 && depth_ == placemark_depth_ + 1 &&
             !has_name_) {
    text_ = Reading::kName;
    text_depth_ = depth_;
  } else if (name == "Polygon" || name == "Model" ||
             (name == "LinearRing" && polygon_depth_ == 0)) {
    visitor_.SkippedGeometry(name);
    // While this is set, rings are not counted again and no Point, LineString or gx:Track inside
    // opens a shape. As shape_ then stays kNone, the rings' coordinates are not read either.
    if (name == "Polygon" && polygon_depth_ == 0) polygon_depth_ = depth_;
  } else if (shape_ == Shape::kNone && polygon_depth_ == 0 && name == "Point") {
    StartShape(element, Shape::kPoint);
  } else if (shape_ == Shape::kNone && polygon_depth_ == 0 && name == "LineString") {
    StartShape(element, Shape::kLine);
    PointsTo().BeginLine();
  } else if ((shape_ == Shape::kPoint || shape_ == Shape::kLine) && depth_ == shape_depth_ + 1 &&
             name == "coordinates") {
    text_ = Reading::kCoordinates;
    text_depth_ = depth_;
    has_coordinates_ = true;
  } else if (name == "NetworkLink" && link_depth_ == 0) {
    link_depth_ = depth_;
    link_at_ = element.At();
    // Emptied here as well as at <href>, or a link without an <href> would follow the address of
    // the link before it.
    href_.clear();
  } else if (name == "href" && link_depth_ > 0 && depth_ == link_depth_ + 2) {
    // In the link's <Link> (or KML 2.0's <Url>).
    text_ = Reading::kHref;
    text_depth_ = depth_;
    href_.clear();
  }
}

void KmlReader::StartShape(const XmlElement& element, Shape shape) {
  shape_ = shape;
  shape_depth_ = depth_;
  shape_at_ = element.At();
  has_coordinates_ = false;
  tuples_ = 0;
}

void KmlReader::End(std::string_view, bool) {
  // The text is tested first, as its element lies inside the others. A depth of 0 matches nothing,
  // since the element that closes is at least at depth 1.
  if (text_ != Reading::kNone && depth_ == text_depth_) {
    switch (text_) {
      case Reading::kName:
        EndName();
        break;
      case Reading::kCoordinates:
        tuples_read_.End();
        break;
      case Reading::kGxCoord:
        EndGxCoord();
        break;
      // The address stays in href_ until the NetworkLink itself ends.
      case Reading::kHref:
      case Reading::kNone:
        break;
    }
    text_ = Reading::kNone;
  } else if (depth_ == shape_depth_) {
    EndShape();
  } else if (depth_ == polygon_depth_) {
    polygon_depth_ = 0;
  } else if (depth_ == link_depth_) {
    EndNetworkLink();
  } else if (depth_ == placemark_depth_) {
    // Must come before name_ is cleared and placemark_depth_ reset: it replays what waits and
    // drops the spool, so the next Placemark starts without one.
    EndName();  // the points that waited for a name that never came have none
    placemark_depth_ = 0;
    name_.Clear();
    has_name_ = false;
  }
  --depth_;
}

RouteVisitor& KmlReader::PointsTo() {
  // Points outside a Placemark have no name to wait for and go straight on.
  if (placemark_depth_ == 0 || has_name_) return visitor_;
  if (!waiting_) waiting_.emplace();
  return *waiting_;
}

void KmlReader::EndName() {
  has_name_ = true;
  if (!waiting_) return;
  // The waiting points were recorded before the name was read; the wrapper puts the final name in
  // place of the recorded one.
  NamedPoints named(visitor_, name_.Text());
  waiting_->Replay(named);
  waiting_.reset();
}

void KmlReader::EndShape() {
  if (shape_ == Shape::kPoint) {
    if (!has_coordinates_) throw RouteFileError(shape_at_, "a <Point> without <coordinates>");
    // An empty <coordinates> gives 0 here and two tuples give 2; both are refused. A LineString
    // has no such check and may hold any number.
    if (tuples_ != 1) {
      throw RouteFileError(shape_at_, "a <Point> holds one coordinate tuple, this one holds " +
                                          std::to_string(tuples_));
    }
    PointsTo().LoosePoint({lon_, lat_, name_.Text(), point_line_});
  }
  shape_ = Shape::kNone;
  shape_depth_ = 0;
}

void KmlReader::EndGxCoord() {
  const KmlPosition position = GxCoordPosition(gx_coord_, gx_coord_at_);
  PointsTo().LinePoint({position.Lon, position.Lat, name_.Text(), position.Line});
}

void KmlReader::EndNetworkLink() {
  link_depth_ = 0;
  const std::string_view href = WithoutBlanksAtEnds(href_);
  if (href.empty()) return;
  // The link is followed while its end tag is being handled, so the linked file's points reach the
  // visitor before whatever comes after the link.
  if (links_) return links_->Follow(href, link_at_, visitor_);
  visitor_.SkippedLink();
}

void KmlReader::Text(std::string_view text, bool from_reference, std::uint64_t line) {
  switch (text_) {
    case Reading::kName:
      return name_.Add(text, from_reference);
    case Reading::kCoordinates:
      return tuples_read_.Add(text, line);
    case Reading::kGxCoord:
      gx_coord_.append(text);
      return;
    case Reading::kHref:
      href_.append(text);
      return;
    case Reading::kNone:
      return;
  }
}

void KmlReader::Tuple(const KmlPosition& position) {
  ++tuples_;
  if (shape_ == Shape::kLine) {
    PointsTo().LinePoint({position.Lon, position.Lat, name_.Text(), position.Line});
  } else if (tuples_ == 1) {
    // The position's views last no longer than this call, and EndShape needs the texts later, so
    // they are copied. Further tuples of a Point are just counted, for its error message.
    lon_.assign(position.Lon);
    lat_.assign(position.Lat);
    point_line_ = position.Line;
  }
}

}  // namespace rumbalis::cli
