// A KMZ, as Google Earth and My Maps save a map by default: a zip archive whose doc.kml (or
// else its first KML file at the archive's root) is the document, read as KML, and whose
// NetworkLinks to other files of the same archive bring those files in where they stand, in
// document order. Nothing outside the archive is ever opened or fetched: such a link is
// counted as not followed. The archive is read where it lies when it is a file; standard
// input is first copied to an unnamed temporary file, as a zip archive's directory is at its
// end. Each file is inflated as it is read (see ZipArchive), so that a KMZ takes the memory
// of its KML, and a file is read once: a link that leads back to a file being read, or to one
// read already, is refused, and so are links nested deeper than kDeepestLinks.
#pragma once

#include "cli/routes/byte_input.h"
#include "cli/routes/route_points.h"

namespace rumbalis::cli {

inline constexpr int kDeepestLinks = 8;

// Raises InputError for what is wrong with the archive or its files; a message about one of
// its files begins with the file's name in the archive.
void ReadKmzRoute(ByteInput& input, RouteVisitor& visitor);

}  // namespace rumbalis::cli
