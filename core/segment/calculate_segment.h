// The Calculate command's calculation: from the five input texts of a segment to the distance,
// marker count, direction and marker lines, handed to a SegmentOutput as they are made.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/segment/segment_output.h"
#include "core/segment/segment_values.h"

namespace rumbalis {

struct SegmentTexts {
  std::string_view startLon;    // decimal degrees, east positive
  std::string_view startLat;    // decimal degrees, north positive
  std::string_view arrivalLon;  // decimal degrees, east positive
  std::string_view arrivalLat;  // decimal degrees, north positive
  std::string_view markerName;  // base name of the markers, taken as it stands
};

// Takes any texts: a coordinate that is not a well-formed number counts as the value that
// ParseRealText yields for it. Raises the EMathError kinds (an overflow, or an invalid
// operation on infinite coordinates); the calls made to `output` before the error stand.
// Works on the program's working values.
void CalculateSegment(const SegmentTexts& texts, SegmentOutput& output);
// The same on a given set of working values.
void CalculateSegment(const SegmentTexts& texts, SegmentOutput& output, SegmentValues& values);

// Whole kilometres beyond this give a marker count that does not fit 32 bits.
inline constexpr std::int32_t kLargestListedWholeKm = 536870911;

// One AddCodeLine per intermediate marker, index 1 to MarkerCount - 1, from the values that
// CalculateSegment stored. Lists nothing for a count of 0 or 1, and nothing when WholeKm lies
// outside 0 to 536870911 (a distance text whose whole part does not give a valid count).
void ListMarkers(SegmentOutput& output, SegmentValues& values);

}  // namespace rumbalis
