// How a receiver takes part in the shared listing of marker lines. A receiver that turns each
// line into a text of its own (a file format, say) and implements CodeLineBlocks beside
// SegmentOutput gets its lines as blocks: every thread of the listing turns lines into the
// receiver's text in a block of its own, then hands the block over in index order. A long list
// is so made by two threads, and the receiver gets the very text one thread would make. Short
// lists take the same path, on one thread.
#pragma once

#include <cstdint>

#include "core/segment/prepared_text.h"
#include "core/segment/segment_output.h"

namespace rumbalis {

// The receiver's text of a run of consecutive marker lines.
struct PreparedCodeLines {
  PreparedText Text;          // the receiver's form of the lines, back to back
  std::uint32_t LeftOut = 0;  // lines that have no place in that form
};

class CodeLineBlocks {
 public:
  // Appends the receiver's form of `line` to `block`, or counts it as left out. Called on any
  // thread while the receiver goes on taking other blocks: it reads only what stays fixed
  // during a run.
  virtual void PrepareCodeLine(const CodeLine& line, PreparedCodeLines& block) const = 0;
  // Takes the blocks in index order, one call at a time, from either thread; each call sees
  // everything the calls before it did. This is where the receiver's AddCodeLine goes.
  virtual void AddCodeLines(const PreparedCodeLines& block) = 0;

 protected:
  ~CodeLineBlocks() = default;

  // A line handed over on its own, as a block of one: what the receiver's AddCodeLine does.
  void AddCodeLineAsBlock(const CodeLine& line) {
    PreparedCodeLines block;
    PrepareCodeLine(line, block);
    AddCodeLines(block);
  }
};

}  // namespace rumbalis
