// GeoJSON: each LineString, and each line of a MultiLineString, is a line of its positions;
// each Point, and each point of a MultiPoint, a loose point; in document order, in a
// FeatureCollection, a Feature or a bare geometry, GeometryCollections counting as their
// parts. A point takes its Feature's properties.name. Polygons and other geometries are
// skipped and counted. A position's numbers reach the route as written; a third one (the
// altitude) and any further ones are not used.
//
// The document is read as a stream (the JSON library's SAX interface), in memory bounded by
// its longest text, save where the order of its members makes a Feature wait: a Feature's
// points are held until its name is known (its properties come after its geometry), and a
// geometry's positions until its type is (its "type" comes after its "coordinates").
#pragma once

#include "cli/routes/byte_input.h"
#include "cli/routes/route_points.h"

namespace rumbalis::cli {

// Raises InputError (see route_file_error.h) for malformed JSON, a document that is not a
// GeoJSON object, a point without its coordinates or with a coordinate that is not a number, a
// name that is not a string, or a document without any point.
void ReadGeoJsonRoute(ByteInput& input, RouteVisitor& visitor);

}  // namespace rumbalis::cli
