#include "cli/routes/geojson_reader.h"

// RapidJSON 1.1 (Debian 12's) adds to its stack's pointer before the stack's first allocation,
// while it is null, which clang's UndefinedBehaviorSanitizer reports on every string (fixed
// after 1.1: Tencent/rapidjson#1724); that one check is left out of RapidJSON's code alone.
#if defined(__clang__)
#pragma clang attribute push(__attribute__((no_sanitize("pointer-overflow"))), apply_to = function)
#endif
#include <rapidjson/reader.h>
#if defined(__clang__)
#pragma clang attribute pop
#endif

#include <memory>
#include <string>
#include <vector>

#include "cli/routes/geojson_crs.h"
#include "cli/routes/geojson_types.h"
#include "cli/routes/held_positions.h"
#include "cli/routes/json_sequence.h"
#include "cli/routes/json_stream.h"
#include "cli/routes/json_syntax_error.h"
#include "cli/routes/named_points.h"
#include "cli/routes/route_file_error.h"
#include "cli/routes/route_spool.h"

namespace rumbalis::cli {
namespace {

using Type = GeoJsonType;

// Deeper than any GeoJSON goes (a FeatureCollection's MultiPolygon lies 8 deep): refused as it
// is met, so that neither the reader nor we hold anything for each level.
constexpr int kDeepestNesting = 256;

// A Feature's points kept while they wait for its name: up to this much in memory.
constexpr std::size_t kWaitingInMemory = 1 << 16;

enum class Place { kRoot, kFeature, kGeometry };

enum class PointKind { kBeginLine, kLinePoint, kLoosePoint };

void Deliver(RouteVisitor& visitor, PointKind kind, const RoutePoint& point) {
  switch (kind) {
    case PointKind::kBeginLine:
      return visitor.BeginLine();
    case PointKind::kLinePoint:
      return visitor.LinePoint(point);
    case PointKind::kLoosePoint:
      return visitor.LoosePoint(point);
  }
}

struct Frame {
  enum class Is {
    kObject,
    kProperties,
    kFeatures,
    kGeometries,
    kCrs,            // a "crs" object
    kCrsProperties,  // its "properties"
  } What = Is::kObject;
  Place Where = Place::kRoot;
  FilePosition At;
  Type Of = Type::kUnknown;
  std::string Key;  // the member whose value comes next
  // The members read as the structure they are (not skipped as foreign ones).
  bool Features = false, Geometry = false, Properties = false, Coordinates = false,
       Geometries = false;
  // A geometry's: positions held until its type is known, and the line it is in.
  std::unique_ptr<HeldPositions> Held;
  std::uint64_t Group = 0;
  bool InLine = false;
  // A Feature's name, final once its properties end, and its points kept until then.
  std::string Name;
  bool NameKnown = false;
  std::unique_ptr<RouteSpool> Waiting;
};

// One array inside "coordinates".
struct CoordinatesArray {
  explicit CoordinatesArray(FilePosition at) : At(at) {}
  FilePosition At;
  // At most one of these two becomes true, as a mix is refused at the element that would make it.
  bool HasNumbers = false;
  bool HasArrays = false;
  std::uint64_t Numbers = 0;
  std::string Lon;
  std::string Lat;
};

// What a "crs" object says: its type, and the members of its properties that name a system.
struct Crs {
  FilePosition At;
  std::string Type;
  std::string Name;  // of a "name" crs
  std::string Href;  // of a "link" crs
  std::string Code;  // of an "EPSG" crs, as GeoJSON's drafts before 2008 wrote one
};

// The meaning of the events of RapidJSON's SAX reader (its handler concept). Each returns
// true; what is wrong with the file raises RouteFileError instead.
class GeoJsonHandler {
 public:
  GeoJsonHandler(JsonStream& stream, RouteVisitor& visitor) : stream_(stream), visitor_(visitor) {}

  // A text of the file (a member of a sequence) starts, with a root of its own.
  void StartText() { started_ = false; }

  bool Null();
  bool Bool(bool value) { return Scalar(value ? "true" : "false"); }
  // Numbers come as their text (kParseNumbersAsStringsFlag), never as these.
  bool Int(int) { return Number(); }
  bool Uint(unsigned) { return Number(); }
  bool Int64(std::int64_t) { return Number(); }
  bool Uint64(std::uint64_t) { return Number(); }
  bool Double(double) { return Number(); }
  bool RawNumber(const char*, rapidjson::SizeType, bool) { return Number(); }
  bool String(const char* text, rapidjson::SizeType length, bool);
  bool StartObject();
  bool Key(const char* text, rapidjson::SizeType length, bool);
  bool EndObject(rapidjson::SizeType);
  bool StartArray();
  bool EndArray(rapidjson::SizeType);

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
    kCrs,
    kCrsType,
    kCrsProperties,
    kCrsName,  // "name", "href" or "code" in a crs's properties
  };

  Role RoleOfValue();
  Role MemberRole(Frame& object);
  bool Scalar(std::string_view what);
  bool Number();
  void Nest();
  void StartFrame(Frame::Is what, Place where = Place::kRoot);
  void SetType(Frame& object, std::string_view name);
  void EndObjectFrame();
  void CheckMembers(const Frame& object) const;
  void EndCoordinatesArray();
  void Take(Frame& geometry, const CoordinatesPosition& position);
  void Emit(PointKind kind, std::string_view lon, std::string_view lat, std::uint64_t line);
  void NameIsKnown(Frame& feature);
  Frame* FeatureOf();
  Frame& GeometryOfCoordinates() { return frames_[coordinates_owner_]; }
  void CheckCrsName(std::string_view name, FilePosition at) const;
  void CheckCrs() const;
  [[noreturn]] void Fail(std::string_view what) const {
    throw RouteFileError(stream_.Position(), what);
  }

  JsonStream& stream_;
  RouteVisitor& visitor_;
  std::vector<Frame> frames_;
  int depth_ = 0;                 // of the arrays and objects open
  std::uint64_t skip_depth_ = 0;  // inside a value that is not read
  std::vector<CoordinatesArray> coordinates_;
  std::size_t coordinates_owner_ = 0;
  std::uint64_t group_ = 0;
  bool started_ = false;
  Crs crs_;
};

// The Feature whose points come now: the root, or an element of the root's "features". (No
// other object is one: a "Feature" inside a geometry is a geometry of another kind.)
Frame* GeoJsonHandler::FeatureOf() {
  if (frames_.size() > 2 && frames_[1].What == Frame::Is::kFeatures) return &frames_[2];
  if (frames_.empty()) return nullptr;
  Frame& root = frames_.front();
  const bool maybe_feature = root.Of == Type::kUnknown && (root.Geometry || root.Properties);
  return root.Of == Type::kFeature || maybe_feature ? &root : nullptr;
}

GeoJsonHandler::Role GeoJsonHandler::MemberRole(Frame& object) {
  const std::string& key = object.Key;
  const Type type = object.Of;
  const bool root = object.Where == Place::kRoot;
  const bool unknown = type == Type::kUnknown;
  if (key == "type") return Role::kType;
  if (key == "crs") return Role::kCrs;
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

GeoJsonHandler::Role GeoJsonHandler::RoleOfValue() {
  if (skip_depth_ > 0) return Role::kSkipped;
  if (!coordinates_.empty()) return Role::kCoordinate;
  if (!started_) return Role::kRoot;
  if (frames_.empty()) return Role::kSkipped;
  Frame& parent = frames_.back();
  const std::string& key = parent.Key;
  switch (parent.What) {
    case Frame::Is::kFeatures:
      return Role::kFeatureObject;
    case Frame::Is::kGeometries:
      return Role::kGeometryObject;
    case Frame::Is::kProperties:
      return key == "name" ? Role::kName : Role::kSkipped;
    case Frame::Is::kCrs:
      if (key == "type") return Role::kCrsType;
      return key == "properties" ? Role::kCrsProperties : Role::kSkipped;
    case Frame::Is::kCrsProperties:
      return key == "name" || key == "href" || key == "code" ? Role::kCrsName : Role::kSkipped;
    case Frame::Is::kObject:
      break;
  }
  return MemberRole(parent);
}

bool GeoJsonHandler::Null() {
  switch (RoleOfValue()) {
    case Role::kName:  // a point without a name, as GDAL writes an empty field
      if (Frame* feature = FeatureOf()) feature->Name.clear();
      return true;
    case Role::kPropertiesObject:
      if (Frame* feature = FeatureOf()) NameIsKnown(*feature);
      return true;
    case Role::kCrs:
      Fail(
          "the \"crs\" is null, which says that no reference system can be assumed: only "
          "longitude and latitude in degrees of WGS 84 are read");
    default:
      return Scalar("null");
  }
}

bool GeoJsonHandler::Scalar(std::string_view what) {
  switch (RoleOfValue()) {
    case Role::kSkipped:
    case Role::kCrsType:  // not a string: no type that names a system
    case Role::kCrsName:
    case Role::kCrsProperties:
      return true;
    case Role::kRoot:
      Fail("a JSON document of an unknown kind: its root is " + std::string(what) +
           ", not a GeoJSON object");
    case Role::kCoordinate:
      Fail("a coordinate that is not a number: " + std::string(what));
    case Role::kType:
      Fail("a \"type\" that is not a string: " + std::string(what));
    case Role::kName:
      Fail("a \"name\" that is neither a string, a number nor null: " + std::string(what));
    case Role::kCrs:
      Fail("a \"crs\" that is not an object: " + std::string(what));
    case Role::kGeometryObject:
      if (what == "null") return true;
      break;
    default:
      break;
  }
  Fail("a GeoJSON member or element that is not what GeoJSON puts there: " + std::string(what));
}

bool GeoJsonHandler::Number() {
  const std::string_view text = stream_.NumberText();
  switch (RoleOfValue()) {
    case Role::kCoordinate:
      break;
    case Role::kName:
      if (Frame* feature = FeatureOf()) feature->Name.assign(text);
      return true;
    case Role::kCrsName:
      if (frames_.back().Key == "code") crs_.Code.assign(text);
      return true;
    default:
      return Scalar("the number " + Quoted(text));
  }
  CoordinatesArray& array = coordinates_.back();
  if (array.HasArrays) Fail("coordinates that mix numbers and arrays");
  array.HasNumbers = true;
  ++array.Numbers;
  if (array.Numbers == 1) array.Lon.assign(text);
  if (array.Numbers == 2) array.Lat.assign(text);
  return true;
}

bool GeoJsonHandler::String(const char* text, rapidjson::SizeType length, bool) {
  const std::string_view value(text, length);
  switch (RoleOfValue()) {
    case Role::kType:
      SetType(frames_.back(), value);
      return true;
    case Role::kName:
      if (Frame* feature = FeatureOf()) feature->Name.assign(value);
      return true;
    case Role::kCrs:  // not GeoJSON's form, but a name all the same
      CheckCrsName(value, stream_.Position());
      return true;
    case Role::kCrsType:
      crs_.Type.assign(value);
      return true;
    case Role::kCrsName: {
      const std::string& key = frames_.back().Key;
      (key == "name" ? crs_.Name : key == "href" ? crs_.Href : crs_.Code).assign(value);
      return true;
    }
    case Role::kSkipped:
      return true;
    default:
      return Scalar("the string " + Quoted(value));
  }
}

void GeoJsonHandler::Nest() {
  if (++depth_ > kDeepestNesting) {
    Fail("JSON nested deeper than " + std::to_string(kDeepestNesting) +
         " arrays and objects, which no GeoJSON needs");
  }
}

void GeoJsonHandler::StartFrame(Frame::Is what, Place where) {
  Frame& frame = frames_.emplace_back();
  frame.What = what;
  frame.Where = where;
  frame.At = stream_.Position();
}

bool GeoJsonHandler::StartObject() {
  Nest();
  switch (RoleOfValue()) {
    case Role::kSkipped:
    case Role::kCrsType:
    case Role::kCrsName:
      ++skip_depth_;
      return true;
    case Role::kRoot:
      started_ = true;
      StartFrame(Frame::Is::kObject, Place::kRoot);
      return true;
    case Role::kFeatureObject:
      StartFrame(Frame::Is::kObject, Place::kFeature);
      return true;
    case Role::kGeometryObject:
      StartFrame(Frame::Is::kObject, Place::kGeometry);
      return true;
    case Role::kPropertiesObject:
      StartFrame(Frame::Is::kProperties);
      return true;
    case Role::kCrs:
      crs_ = Crs();
      crs_.At = stream_.Position();
      StartFrame(Frame::Is::kCrs);
      return true;
    case Role::kCrsProperties:
      StartFrame(Frame::Is::kCrsProperties);
      return true;
    default:
      return Scalar("an object");
  }
}

bool GeoJsonHandler::Key(const char* text, rapidjson::SizeType length, bool) {
  if (skip_depth_ == 0) frames_.back().Key.assign(text, length);
  return true;
}

void GeoJsonHandler::SetType(Frame& object, std::string_view name) {
  const Type type = GeoJsonTypeNamed(name);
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
  if (const std::unique_ptr<HeldPositions> held = std::move(object.Held)) {
    if (HasPositions(object.Of)) {
      held->Release(
          [this, &object](const CoordinatesPosition& position) { Take(object, position); });
    }
  }
}

void GeoJsonHandler::EndObjectFrame() {
  Frame& object = frames_.back();
  switch (object.What) {
    case Frame::Is::kProperties:
      frames_.pop_back();
      if (Frame* feature = FeatureOf()) NameIsKnown(*feature);
      return;
    case Frame::Is::kCrs:
      CheckCrs();
      frames_.pop_back();
      return;
    case Frame::Is::kCrsProperties:
      frames_.pop_back();
      return;
    default:
      break;
  }
  CheckMembers(object);
  if (FeatureOf() == &object) NameIsKnown(object);
  frames_.pop_back();
}

// What a GeoJSON object of its type must have, and nothing read as structure before its type
// came that this type does not have.
void GeoJsonHandler::CheckMembers(const Frame& object) const {
  switch (object.Of) {
    case Type::kUnknown:
      if (object.Where == Place::kRoot) {
        throw RouteFileError(object.At, "a JSON object without a GeoJSON \"type\"");
      }
      throw RouteFileError(object.At, object.Where == Place::kFeature
                                          ? "a Feature without its \"type\""
                                          : "a geometry without its \"type\"");
    case Type::kFeatureCollection:
      if (!object.Features) {
        throw RouteFileError(object.At, "a FeatureCollection without \"features\"");
      }
      break;
    case Type::kGeometryCollection:
      if (!object.Geometries) {
        throw RouteFileError(object.At, "a GeometryCollection without \"geometries\"");
      }
      break;
    default:
      if (HasPositions(object.Of) && !object.Coordinates) {
        throw RouteFileError(object.At, "a " + NameOf(object.Of) + " without \"coordinates\"");
      }
  }
  const bool feature_members = object.Geometry || object.Properties;
  if ((object.Features && object.Of != Type::kFeatureCollection) ||
      (feature_members && object.Of != Type::kFeature && object.Where == Place::kRoot) ||
      (object.Coordinates && !HasPositions(object.Of)) ||
      (object.Geometries && object.Of != Type::kGeometryCollection)) {
    throw RouteFileError(object.At, "a GeoJSON object whose members do not fit its \"type\"");
  }
}

bool GeoJsonHandler::EndObject(rapidjson::SizeType) {
  --depth_;
  if (skip_depth_ > 0) {
    --skip_depth_;
    return true;
  }
  EndObjectFrame();
  return true;
}

bool GeoJsonHandler::StartArray() {
  Nest();
  switch (RoleOfValue()) {
    case Role::kSkipped:
    case Role::kCrsType:
    case Role::kCrsName:
    case Role::kCrsProperties:
      ++skip_depth_;
      return true;
    case Role::kRoot:
      Fail("a JSON document of an unknown kind: its root is an array, not a GeoJSON object");
    case Role::kFeaturesArray:
      StartFrame(Frame::Is::kFeatures);
      return true;
    case Role::kGeometriesArray:
      StartFrame(Frame::Is::kGeometries);
      return true;
    case Role::kCoordinatesArray:
      coordinates_owner_ = frames_.size() - 1;
      group_ = 0;
      coordinates_.emplace_back(stream_.Position());
      return true;
    case Role::kCoordinate: {
      CoordinatesArray& parent = coordinates_.back();
      if (parent.HasNumbers) Fail("coordinates that mix numbers and arrays");
      parent.HasArrays = true;
      if (coordinates_.size() == 1) ++group_;
      coordinates_.emplace_back(stream_.Position());
      return true;
    }
    default:
      return Scalar("an array");
  }
}

bool GeoJsonHandler::EndArray(rapidjson::SizeType) {
  --depth_;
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
void GeoJsonHandler::EndCoordinatesArray() {
  CoordinatesArray& array = coordinates_.back();
  if (array.HasArrays) {
    coordinates_.pop_back();
    return;
  }
  const CoordinatesPosition position{
      std::move(array.Lon), std::move(array.Lat), array.At, coordinates_.size() - 1, group_,
      array.Numbers};
  coordinates_.pop_back();
  Frame& geometry = GeometryOfCoordinates();
  if (geometry.Of != Type::kUnknown) return Take(geometry, position);
  if (!geometry.Held) geometry.Held = std::make_unique<HeldPositions>();
  geometry.Held->Hold(position);
}

void GeoJsonHandler::Take(Frame& geometry, const CoordinatesPosition& position) {
  const std::uint64_t depth = PositionDepth(geometry.Of);
  if (position.Numbers == 0 && position.Depth < depth) return;  // an empty list
  if (position.Depth != depth) throw RouteFileError(position.At, NestingOf(geometry.Of));
  if (position.Numbers < 2) {
    throw RouteFileError(position.At, "a position without its two numbers, longitude and latitude");
  }
  if (geometry.Of == Type::kPoint || geometry.Of == Type::kMultiPoint) {
    return Emit(PointKind::kLoosePoint, position.Lon, position.Lat, position.At.Line);
  }
  const bool next_line = geometry.Of == Type::kMultiLineString && position.Group != geometry.Group;
  if (!geometry.InLine || next_line) {
    Emit(PointKind::kBeginLine, {}, {}, 0);
    geometry.InLine = true;
    geometry.Group = position.Group;
  }
  Emit(PointKind::kLinePoint, position.Lon, position.Lat, position.At.Line);
}

void GeoJsonHandler::Emit(PointKind kind, std::string_view lon, std::string_view lat,
                          std::uint64_t line) {
  Frame* feature = FeatureOf();
  if (feature && !feature->NameKnown) {
    if (!feature->Waiting) feature->Waiting = std::make_unique<RouteSpool>(kWaitingInMemory);
    return Deliver(*feature->Waiting, kind, {lon, lat, {}, line});
  }
  Deliver(visitor_, kind, {lon, lat, feature ? feature->Name : std::string_view(), line});
}

void GeoJsonHandler::NameIsKnown(Frame& feature) {
  feature.NameKnown = true;
  if (const std::unique_ptr<RouteSpool> waiting = std::move(feature.Waiting)) {
    NamedPoints named(visitor_, feature.Name);
    waiting->Replay(named);
  }
}

void GeoJsonHandler::CheckCrsName(std::string_view name, FilePosition at) const {
  if (NamesLonLatDegrees(name)) return;
  throw RouteFileError(at, "the coordinates are in the reference system " + Quoted(name) +
                               " (the \"crs\"), not in longitude and latitude degrees of WGS "
                               "84: only those are read");
}

void GeoJsonHandler::CheckCrs() const {
  if (crs_.Type == "name") return CheckCrsName(crs_.Name, crs_.At);
  if (crs_.Type == "EPSG") return CheckCrsName("EPSG:" + crs_.Code, crs_.At);
  const std::string what = crs_.Type == "link"
                               ? "given by the link " + Quoted(crs_.Href)
                               : "of the type " + Quoted(crs_.Type) + ", which names none";
  throw RouteFileError(crs_.At, "the coordinates are in a reference system " + what +
                                    " (the \"crs\"): only longitude and latitude in degrees of "
                                    "WGS 84 are read");
}

constexpr unsigned kParseFlags = rapidjson::kParseStopWhenDoneFlag |
                                 rapidjson::kParseNumbersAsStringsFlag |
                                 rapidjson::kParseValidateEncodingFlag;

}  // namespace

void ReadGeoJsonRoute(ByteInput& input, RouteVisitor& visitor) {
  JsonStream stream(input);
  GeoJsonHandler handler(stream, visitor);
  rapidjson::Reader reader;
  ForEachJsonText(stream, [&] {
    handler.StartText();
    const rapidjson::ParseResult result = reader.Parse<kParseFlags>(stream, handler);
    if (result.IsError()) throw JsonSyntaxError(stream, result.Code(), result.Offset());
  });
}

}  // namespace rumbalis::cli
