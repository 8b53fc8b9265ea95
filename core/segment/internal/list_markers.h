// The last step of a calculation: one marker line per intermediate marker.
#pragma once

#include <cstdint>

#include "core/segment/segment_output.h"
#include "core/segment/segment_values.h"

namespace rumbalis {

// Whole kilometres beyond this give a marker count that does not fit 32 bits.
inline constexpr std::int32_t kLargestListedWholeKm = 536870911;

// One line per intermediate marker, index 1 to MarkerCount - 1, from the values that
// CalculateSegment stored, handed to `output` in index order: by AddCodeLine, or in blocks to a
// receiver that takes part in the shared listing (code_line_blocks.h). Lists nothing for a
// count of 0 or 1, and nothing when WholeKm lies outside 0 to 536870911 (a distance text whose
// whole part does not give a valid count). The working values hold the last marker handed over.
void ListMarkers(SegmentOutput& output, SegmentValues& values);

}  // namespace rumbalis
