#include "cli/routes/geojson_reader.h"

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "cli/routes/json_characters.h"
#include "cli/routes/route_file_error.h"

namespace rumbalis::cli {
namespace {

enum class Type {
  kUnknown,  // not given yet
  kFeatureCollection,
  kFeature,
  kPoint,
  kMultiPoint,
  kLineString,
  kMultiLineString,
  kGeometryCollection,
  kOther,  // Polygon, MultiPolygon or any other geometry: skipped
};

Type TypeNamed(std::string_view name) {
  if (name == "FeatureCollection") return Type::kFeatureCollection;
  if (name == "Feature") return Type::kFeature;
  if (name == "Point") return Type::kPoint;
  if (name == "MultiPoint") return Type::kMultiPoint;
  if (name == "LineString") return Type::kLineString;
  if (name == "MultiLineString") return Type::kMultiLineString;
  if (name == "GeometryCollection") return Type::kGeometryCollection;
  return Type::kOther;
}

bool HasPositions(Type type) {
  return type == Type::kPoint || type == Type::kMultiPoint || type == Type::kLineString ||
         type == Type::kMultiLineString;
}

// How deep a position lies in the coordinates: the coordinates themselves are depth 0.
int PositionDepth(Type type) {
  switch (type) {
    case Type::kPoint:
      return 0;
    case Type::kMultiLineString:
      return 2;
    default:
      return 1;
  }
}

std::string NameOf(Type type) {
  switch (type) {
    case Type::kPoint:
      return "Point";
    case Type::kMultiPoint:
      return "MultiPoint";
    case Type::kLineString:
      return "LineString";
    default:
      return "MultiLineString";
  }
}

std::string NestingOf(Type type) {
  switch (type) {
    case Type::kPoint:
      return "a Point's coordinates are one position, [lon, lat]";
    case Type::kMultiLineString:
      return "a MultiLineString's coordinates are an array of arrays of positions";
    default:
      return "a " + NameOf(type) + "'s coordinates are an array of positions, [[lon, lat], ...]";
  }
}

// A position as the coordinates give it, before its geometry's type may be known.
struct Position {
  std::string Lon;
  std::string Lat;
  FilePosition At;
  int Depth = 0;
  std::uint64_t Group = 0;  // which array at depth 1 holds it (a MultiLineString's line)
  std::uint64_t Numbers = 0;
};

enum class Place { kRoot, kFeature, kGeometry };

[[noreturn]] void FailAt(FilePosition at, std::string_view what) {
  throw RouteFileError(at, what);
}

// A point held until its Feature's name is known.
struct HeldPoint {
  enum class Kind { kBeginLine, kLinePoint, kLoosePoint } Is;
  std::string Lon;
  std::string Lat;
  std::uint64_t Line;
};

struct Frame {
  enum class Is { kObject, kProperties, kFeatures, kGeometries } What = Is::kObject;
  Place Where = Place::kRoot;
  FilePosition At;
  Type Of = Type::kUnknown;
  std::string Key;  // the member whose value comes next
  // The members read as the structure they are (not skipped as foreign ones).
  bool Features = false, Geometry = false, Properties = false, Coordinates = false,
       Geometries = false;
  // A geometry's: positions held until its type is known, and the line it is in.
  std::vector<Position> Held;
  std::uint64_t Group = 0;
  bool InLine = false;
  // A Feature's name, final once its properties end, and its points held until then.
  std::string Name;
  bool NameKnown = false;
  std::vector<HeldPoint> Waiting;
};

// One array inside "coordinates".
struct CoordinatesArray {
  explicit CoordinatesArray(FilePosition at) : At(at) {}
  FilePosition At;
  bool HasNumbers = false;
  bool HasArrays = false;
  std::uint64_t Numbers = 0;
  std::string Lon;
  std::string Lat;
};

class GeoJsonSax {
 public:
  GeoJsonSax(JsonCharacters& characters, RouteVisitor& visitor)
      : characters_(characters), visitor_(visitor) {}

  // The JSON library's SAX interface.
  bool null() { return Scalar("null"); }
  bool boolean(bool value) { return Scalar(value ? "true" : "false"); }
  bool number_integer(nlohmann::json::number_integer_t) { return Number(); }
  bool number_unsigned(nlohmann::json::number_unsigned_t) { return Number(); }
  bool number_float(nlohmann::json::number_float_t, const std::string&) { return Number(); }
  bool string(std::string& value);
  bool binary(nlohmann::json::binary_t&) { return Scalar("binary data"); }
  bool start_object(std::size_t);
  bool key(std::string& key);
  bool end_object();
  bool start_array(std::size_t);
  bool end_array();
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error);

  void Finish() const;

 private:
  // What the value that starts now is, from where it stands.
  enum class Role {
    kSkipped,
    kRoot,
    kCoordinate,
    kFeatureObject,   // an element of "features"
    kGeometryObject,  // "geometry", or an element of "geometries"
    kPropertiesObject,
    kFeaturesArray,
    kGeometriesArray,
    kCoordinatesArray,
    kType,
    kName,
  };

  Role RoleOfValue();
  Role MemberRole(Frame& object);
  bool Scalar(std::string_view what);
  bool Number();
  void StartObjectFrame(Place where);
  void SetType(Frame& object, std::string_view name);
  void EndObjectFrame();
  void EndCoordinatesArray();
  void Take(Frame& geometry, const Position& position);
  void Emit(HeldPoint::Kind kind, std::string_view lon, std::string_view lat, std::uint64_t line);
  void Deliver(const HeldPoint& point, std::string_view name);
  Frame* FeatureOf();
  Frame& GeometryOfCoordinates() { return frames_[coordinates_owner_]; }
  [[noreturn]] void Fail(std::string_view what) const {
    throw RouteFileError(characters_.Position(), what);
  }

  JsonCharacters& characters_;
  RouteVisitor& visitor_;
  std::vector<Frame> frames_;
  std::uint64_t skip_depth_ = 0;  // inside a value that is not read
  std::vector<CoordinatesArray> coordinates_;
  std::size_t coordinates_owner_ = 0;
  std::uint64_t group_ = 0;
  bool started_ = false;
  FilePosition root_at_;
  std::uint64_t points_ = 0;
};

Frame* GeoJsonSax::FeatureOf() {
  for (auto frame = frames_.rbegin(); frame != frames_.rend(); ++frame) {
    if (frame->What != Frame::Is::kObject) continue;
    if (frame->Where == Place::kFeature) return &*frame;
    const bool maybe_feature =
        frame->Of == Type::kUnknown && (frame->Geometry || frame->Properties);
    if (frame->Where == Place::kRoot && (frame->Of == Type::kFeature || maybe_feature)) {
      return &*frame;
    }
  }
  return nullptr;
}

GeoJsonSax::Role GeoJsonSax::MemberRole(Frame& object) {
  const std::string& key = object.Key;
  const Type type = object.Of;
  const bool root = object.Where == Place::kRoot;
  const bool unknown = type == Type::kUnknown;
  if (key == "type") return Role::kType;
  if (key == "features" && root && (unknown || type == Type::kFeatureCollection)) {
    object.Features = true;
    return Role::kFeaturesArray;
  }
  const bool feature =
      object.Where == Place::kFeature || (root && (unknown || type == Type::kFeature));
  if (feature && key == "geometry") {
    object.Geometry = true;
    return Role::kGeometryObject;
  }
  if (feature && key == "properties") {
    object.Properties = true;
    return Role::kPropertiesObject;
  }
  const bool geometry = object.Where == Place::kGeometry || root;
  if (geometry && key == "coordinates" && (unknown || HasPositions(type))) {
    object.Coordinates = true;
    return Role::kCoordinatesArray;
  }
  if (geometry && key == "geometries" && (unknown || type == Type::kGeometryCollection)) {
    object.Geometries = true;
    return Role::kGeometriesArray;
  }
  return Role::kSkipped;
}

GeoJsonSax::Role GeoJsonSax::RoleOfValue() {
  if (skip_depth_ > 0) return Role::kSkipped;
  if (!coordinates_.empty()) return Role::kCoordinate;
  if (!started_) return Role::kRoot;
  if (frames_.empty()) return Role::kSkipped;
  Frame& parent = frames_.back();
  switch (parent.What) {
    case Frame::Is::kFeatures:
      return Role::kFeatureObject;
    case Frame::Is::kGeometries:
      return Role::kGeometryObject;
    case Frame::Is::kProperties:
      return parent.Key == "name" ? Role::kName : Role::kSkipped;
    case Frame::Is::kObject:
      break;
  }
  return MemberRole(parent);
}

bool GeoJsonSax::Scalar(std::string_view what) {
  switch (RoleOfValue()) {
    case Role::kSkipped:
      return true;
    case Role::kRoot:
      Fail("a JSON document of an unknown kind: its root is " + std::string(what) +
           ", not a GeoJSON object");
    case Role::kCoordinate:
      Fail("a coordinate that is not a number: " + std::string(what));
    case Role::kType:
      Fail("a \"type\" that is not a string: " + std::string(what));
    case Role::kName:
      Fail("a \"name\" that is not a string: " + std::string(what));
    case Role::kGeometryObject:
    case Role::kPropertiesObject:
      if (what == "null") return true;
      break;
    default:
      break;
  }
  Fail("a GeoJSON member or element that is not what GeoJSON puts there: " + std::string(what));
}

bool GeoJsonSax::Number() {
  if (RoleOfValue() != Role::kCoordinate) {
    return Scalar("the number " + std::string(characters_.NumberText()));
  }
  CoordinatesArray& array = coordinates_.back();
  if (array.HasArrays) Fail("coordinates that mix numbers and arrays");
  array.HasNumbers = true;
  ++array.Numbers;
  if (array.Numbers == 1) array.Lon.assign(characters_.NumberText());
  if (array.Numbers == 2) array.Lat.assign(characters_.NumberText());
  return true;
}

bool GeoJsonSax::string(std::string& value) {
  switch (RoleOfValue()) {
    case Role::kType:
      SetType(frames_.back(), value);
      return true;
    case Role::kName:
      if (Frame* feature = FeatureOf()) feature->Name = std::move(value);
      return true;
    case Role::kSkipped:
      return true;
    default:
      return Scalar("the string " + Quoted(value));
  }
}

void GeoJsonSax::StartObjectFrame(Place where) {
  Frame frame;
  frame.Where = where;
  frame.At = characters_.Position();
  frames_.push_back(std::move(frame));
}

bool GeoJsonSax::start_object(std::size_t) {
  switch (RoleOfValue()) {
    case Role::kSkipped:
      ++skip_depth_;
      return true;
    case Role::kRoot:
      started_ = true;
      root_at_ = characters_.Position();
      StartObjectFrame(Place::kRoot);
      return true;
    case Role::kFeatureObject:
      StartObjectFrame(Place::kFeature);
      return true;
    case Role::kGeometryObject:
      StartObjectFrame(Place::kGeometry);
      return true;
    case Role::kPropertiesObject:
      frames_.push_back({});
      frames_.back().What = Frame::Is::kProperties;
      return true;
    default:
      return Scalar("an object");
  }
}

bool GeoJsonSax::key(std::string& key) {
  if (skip_depth_ == 0) frames_.back().Key = std::move(key);
  return true;
}

void GeoJsonSax::SetType(Frame& object, std::string_view name) {
  const Type type = TypeNamed(name);
  if (object.Where == Place::kRoot && type == Type::kOther && name != "Polygon" &&
      name != "MultiPolygon") {
    Fail("a JSON document of an unknown kind: its \"type\" is " + Quoted(name) +
         ", not a GeoJSON type");
  }
  if (object.Where == Place::kFeature && type != Type::kFeature) {
    Fail("a member of \"features\" whose \"type\" is " + Quoted(name) + ", not \"Feature\"");
  }
  object.Of = type;
  if (object.Where == Place::kGeometry &&
      (type == Type::kFeature || type == Type::kFeatureCollection)) {
    object.Of = Type::kOther;
  }
  if (object.Of == Type::kOther) visitor_.SkippedGeometry(name);
  // Positions that came ahead of the type.
  std::vector<Position> held;
  held.swap(object.Held);
  if (HasPositions(object.Of)) {
    for (const Position& position : held) Take(object, position);
  }
}

void GeoJsonSax::EndObjectFrame() {
  Frame& object = frames_.back();
  if (object.What == Frame::Is::kProperties) {
    frames_.pop_back();
    if (Frame* feature = FeatureOf()) {
      feature->NameKnown = true;
      for (const HeldPoint& point : feature->Waiting) Deliver(point, feature->Name);
      feature->Waiting.clear();
    }
    return;
  }
  switch (object.Of) {
    case Type::kUnknown:
      if (object.Where == Place::kRoot)
        FailAt(object.At, "a JSON object without a GeoJSON \"type\"");
      FailAt(object.At, object.Where == Place::kFeature ? "a Feature without its \"type\""
                                                        : "a geometry without its \"type\"");
    case Type::kFeatureCollection:
      if (!object.Features) FailAt(object.At, "a FeatureCollection without \"features\"");
      break;
    case Type::kGeometryCollection:
      if (!object.Geometries) FailAt(object.At, "a GeometryCollection without \"geometries\"");
      break;
    default:
      if (HasPositions(object.Of) && !object.Coordinates) {
        FailAt(object.At, "a " + NameOf(object.Of) + " without \"coordinates\"");
      }
  }
  // A member read as structure before the type came that this type does not have.
  const bool feature_members = object.Geometry || object.Properties;
  if ((object.Features && object.Of != Type::kFeatureCollection) ||
      (feature_members && object.Of != Type::kFeature && object.Where == Place::kRoot) ||
      (object.Coordinates && !HasPositions(object.Of)) ||
      (object.Geometries && object.Of != Type::kGeometryCollection)) {
    FailAt(object.At, "a GeoJSON object whose members do not fit its \"type\"");
  }
  if (Frame* feature = FeatureOf(); feature == &object) {
    for (const HeldPoint& point : object.Waiting) Deliver(point, object.Name);
  }
  frames_.pop_back();
}

bool GeoJsonSax::end_object() {
  if (skip_depth_ > 0) {
    --skip_depth_;
    return true;
  }
  EndObjectFrame();
  return true;
}

bool GeoJsonSax::start_array(std::size_t) {
  switch (RoleOfValue()) {
    case Role::kSkipped:
      ++skip_depth_;
      return true;
    case Role::kRoot:
      Fail("a JSON document of an unknown kind: its root is an array, not a GeoJSON object");
    case Role::kFeaturesArray:
      frames_.push_back({});
      frames_.back().What = Frame::Is::kFeatures;
      return true;
    case Role::kGeometriesArray:
      frames_.push_back({});
      frames_.back().What = Frame::Is::kGeometries;
      return true;
    case Role::kCoordinatesArray:
      coordinates_owner_ = frames_.size() - 1;
      group_ = 0;
      coordinates_.push_back(CoordinatesArray{characters_.Position()});
      return true;
    case Role::kCoordinate: {
      CoordinatesArray& parent = coordinates_.back();
      if (parent.HasNumbers) Fail("coordinates that mix numbers and arrays");
      parent.HasArrays = true;
      if (coordinates_.size() == 1) ++group_;
      coordinates_.push_back(CoordinatesArray{characters_.Position()});
      return true;
    }
    default:
      return Scalar("an array");
  }
}

bool GeoJsonSax::end_array() {
  if (skip_depth_ > 0) {
    --skip_depth_;
    return true;
  }
  if (!coordinates_.empty()) {
    EndCoordinatesArray();
    return true;
  }
  frames_.pop_back();  // "features" or "geometries"
  return true;
}

// An array of numbers is a position; an empty one may be a position or an empty list, as
// its geometry's type tells.
void GeoJsonSax::EndCoordinatesArray() {
  CoordinatesArray array = std::move(coordinates_.back());
  coordinates_.pop_back();
  if (array.HasArrays) return;
  Position position{std::move(array.Lon),
                    std::move(array.Lat),
                    array.At,
                    static_cast<int>(coordinates_.size()),
                    group_,
                    array.Numbers};
  Frame& geometry = GeometryOfCoordinates();
  if (geometry.Of == Type::kUnknown) {
    geometry.Held.push_back(std::move(position));
  } else {
    Take(geometry, position);
  }
}

void GeoJsonSax::Take(Frame& geometry, const Position& position) {
  const int depth = PositionDepth(geometry.Of);
  if (position.Numbers == 0 && position.Depth < depth) return;  // an empty list
  if (position.Depth != depth) throw RouteFileError(position.At, NestingOf(geometry.Of));
  if (position.Numbers < 2) {
    throw RouteFileError(position.At, "a position without its two numbers, longitude and latitude");
  }
  if (geometry.Of == Type::kPoint || geometry.Of == Type::kMultiPoint) {
    return Emit(HeldPoint::Kind::kLoosePoint, position.Lon, position.Lat, position.At.Line);
  }
  const bool next_line = geometry.Of == Type::kMultiLineString && position.Group != geometry.Group;
  if (!geometry.InLine || next_line) {
    Emit(HeldPoint::Kind::kBeginLine, {}, {}, 0);
    geometry.InLine = true;
    geometry.Group = position.Group;
  }
  Emit(HeldPoint::Kind::kLinePoint, position.Lon, position.Lat, position.At.Line);
}

void GeoJsonSax::Emit(HeldPoint::Kind kind, std::string_view lon, std::string_view lat,
                      std::uint64_t line) {
  if (kind != HeldPoint::Kind::kBeginLine) ++points_;
  Frame* feature = FeatureOf();
  if (feature && !feature->NameKnown) {
    feature->Waiting.push_back({kind, std::string(lon), std::string(lat), line});
    return;
  }
  Deliver({kind, std::string(lon), std::string(lat), line}, feature ? feature->Name : "");
}

void GeoJsonSax::Deliver(const HeldPoint& point, std::string_view name) {
  const RoutePoint route_point{point.Lon, point.Lat, name, point.Line};
  switch (point.Is) {
    case HeldPoint::Kind::kBeginLine:
      return visitor_.BeginLine();
    case HeldPoint::Kind::kLinePoint:
      return visitor_.LinePoint(route_point);
    case HeldPoint::Kind::kLoosePoint:
      return visitor_.LoosePoint(route_point);
  }
}

bool GeoJsonSax::parse_error(std::size_t, const std::string&,
                             const nlohmann::detail::exception& error) {
  // The library's message names the place itself; what follows it says what is wrong.
  std::string what = error.what();
  if (const std::size_t column = what.find("column "); column != std::string::npos) {
    if (const std::size_t colon = what.find(": ", column); colon != std::string::npos) {
      what.erase(0, colon + 2);
    }
  }
  Fail("malformed JSON: " + what);
}

void GeoJsonSax::Finish() const {
  if (points_ == 0) {
    throw RouteFileError(root_at_,
                         "a GeoJSON document without any point (no LineString, "
                         "MultiLineString, Point or MultiPoint)");
  }
}

}  // namespace

void ReadGeoJsonRoute(ByteInput& input, RouteVisitor& visitor) {
  JsonCharacters characters(input);
  GeoJsonSax sax(characters, visitor);
  nlohmann::json::sax_parse(JsonCharacterIterator(characters), JsonCharacterIterator(), &sax);
  sax.Finish();
}

}  // namespace rumbalis::cli
