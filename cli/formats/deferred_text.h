// Text that a format writes only at the end of its document (GPX puts its routes after its
// waypoints): kept in memory up to a megabyte, and beyond that in an unnamed temporary file,
// so that a long route takes no more memory than a short one.
#pragma once

#include <string_view>

#include "cli/output_buffer.h"
#include "cli/spooled_bytes.h"

namespace rumbalis::cli {

class DeferredText {
 public:
  // Raises OutputError when the temporary file cannot be made or written.
  void Append(std::string_view text) { text_.Append(text); }
  // Writes all the text appended, in order, to `out`. Once only.
  void WriteTo(OutputBuffer& out);

 private:
  SpooledBytes text_{1 << 20, SpooledBytes::Failure::kOutput};
};

}  // namespace rumbalis::cli
