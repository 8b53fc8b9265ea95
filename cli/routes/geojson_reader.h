// GeoJSON: each LineString, and each line of a MultiLineString, is a line of its positions;
// each Point, and each point of a MultiPoint, a loose point; in document order, in a
// FeatureCollection, a Feature or a bare geometry, GeometryCollections counting as their
// parts, and in a text sequence or newline-delimited GeoJSON (see json_sequence.h) the texts
// one after the other, as one collection. A point takes its Feature's properties.name: a
// string, or a number as written; null, or none, is no name. Polygons and other geometries are
// skipped and named to the visitor. A position's numbers reach the route as written, of any
// magnitude; a third one (the altitude) and any further ones are not used.
//
// The file is read as a stream (RapidJSON's SAX reader), in memory bounded by its longest
// text, whatever its length and the order of its members: the points of a Feature whose
// properties come after its geometry wait for its name, and the positions of a geometry whose
// "type" comes after its "coordinates" wait for the type, each in a spool that holds a few of
// them in memory and the rest in a temporary file. Nesting deeper than any GeoJSON needs is
// refused as it is met.
#pragma once

#include "cli/routes/byte_input.h"
#include "cli/routes/route_points.h"

namespace rumbalis::cli {

// Raises InputError (see route_file_error.h) for malformed JSON, a text that is not a GeoJSON
// object, a point without its coordinates or with a coordinate that is not a number, a name
// that is neither a string, a number nor null, or a "crs" that names any other reference
// system than WGS 84 longitude and latitude in degrees.
void ReadGeoJsonRoute(ByteInput& input, RouteVisitor& visitor);

}  // namespace rumbalis::cli
