// The JSON texts of a route file, one after the other: one GeoJSON document, an RFC 8142 text
// sequence (a record separator, 0x1E, before each text, as GDAL's GeoJSONSeq writes with
// RS=YES), or newline-delimited JSON (each text on lines of its own, as GeoJSONSeq writes
// without). A sequence is told by its first character: a record separator, or not.
#pragma once

#include <functional>

#include "cli/routes/json_stream.h"

namespace rumbalis::cli {

// Calls `read_text` for each text, the stream at its first character, until the input ends.
// Raises InputError (see route_file_error.h) for a text that does not stand as its kind of
// sequence puts it: two on one line, a second one after a single record separator, or a
// record separator in a sequence that began without one.
void ForEachJsonText(JsonStream& stream, const std::function<void()>& read_text);

}  // namespace rumbalis::cli
