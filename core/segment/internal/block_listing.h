// The listing of marker lines in blocks, for a receiver that takes part in it.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/segment/code_line_blocks.h"
#include "core/segment/segment_output.h"
#include "core/segment/segment_values.h"

namespace rumbalis {

// A list of this many lines or more is shared between two threads, in blocks of
// kSharedBlockLines: small enough for each thread's block to stay in its processor's cache.
inline constexpr std::uint32_t kLeastLinesToShare = 16384;
inline constexpr std::uint32_t kSharedBlockLines = 1024;
// Lines of kilobytes (a name that long) make blocks of fewer lines, each at most this large
// (a single line may be larger).
inline constexpr std::size_t kLargestBlockBytes = 8 << 20;

// The marker lines 1 to MarkerCount - 1 as blocks, handed to `blocks` in index order, after
// `output` (the same receiver) has been told how many follow. A long list is shared with a
// helper thread when the processor has a second core; when no helper can be started, this
// thread lists alone. Each thread hands over its own blocks, so a block's text never has to
// travel from one processor's cache to the other's.
void ListInBlocks(SegmentOutput& output, CodeLineBlocks& blocks, SegmentValues& values);

}  // namespace rumbalis
