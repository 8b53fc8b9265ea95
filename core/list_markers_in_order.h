#pragma once

#include "segment_output.h"
#include "segment_values.h"

namespace rumbalis {

// ListMarkers on this thread alone, line after line. ListMarkers shares a long list between
// two threads and gives the same lines, calls and working values.
void ListMarkersInOrder(SegmentOutput& output, SegmentValues& values);

}  // namespace rumbalis
