#pragma once

#include <cstdint>

#include "core/segment/segment_output.h"
#include "core/segment/segment_values.h"

namespace rumbalis {

// ListMarkers on this thread alone, line after line. ListMarkers shares a long list for a
// receiver with a preparer between two threads, with the same lines and working values.
void ListMarkersInOrder(SegmentOutput& output, SegmentValues& values);

// A list of this many lines or more is shared, in blocks of kSharedBlockLines: small enough
// for each thread's block to stay in its processor's cache.
inline constexpr std::uint32_t kLeastLinesToShare = 16384;
inline constexpr std::uint32_t kSharedBlockLines = 1024;

// The shared list for a receiver with a preparer: each thread prepares blocks of lines and
// hands each over itself when its turn comes, so a block's text never has to travel from one
// processor's cache to the other's.
void ListPreparedBlocksInTurn(SegmentOutput& output, const CodeLinePreparer& preparer,
                              SegmentValues& values);

}  // namespace rumbalis
