// The Calculate command's calculation: from the five input texts of a segment to the distance,
// marker count, direction and marker lines, handed to a SegmentOutput as they are made.
#pragma once

#include <string_view>

#include "core/segment/segment_output.h"
#include "core/segment/segment_values.h"

namespace rumbalis {

struct SegmentTexts {
  std::string_view StartLon;    // decimal degrees, east positive
  std::string_view StartLat;    // decimal degrees, north positive
  std::string_view ArrivalLon;  // decimal degrees, east positive
  std::string_view ArrivalLat;  // decimal degrees, north positive
  std::string_view MarkerName;  // base name of the markers, taken as it stands
};

// Takes any texts: a coordinate that is not a well-formed number counts as the value that
// ParseRealText yields for it. Raises the EMathError kinds (an overflow, or an invalid
// operation on infinite coordinates); the calls made to `output` before the error stand.
// Works on the program's working values.
void CalculateSegment(const SegmentTexts& texts, SegmentOutput& output);
// The same on a given set of working values.
void CalculateSegment(const SegmentTexts& texts, SegmentOutput& output, SegmentValues& values);

}  // namespace rumbalis
