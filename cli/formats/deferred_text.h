// Text that a format writes only at the end of its document (GPX puts its routes after its
// waypoints): kept in memory up to a megabyte, and beyond that in an unnamed temporary file,
// so that a long route takes no more memory than a short one.
#pragma once

#include <string>
#include <string_view>

#include "cli/output_buffer.h"

namespace rumbalis::cli {

class DeferredText {
 public:
  DeferredText() = default;
  DeferredText(const DeferredText&) = delete;
  DeferredText& operator=(const DeferredText&) = delete;
  ~DeferredText();

  // Raises OutputError when the temporary file cannot be made or written.
  void Append(std::string_view text);
  // Writes all the text appended, in order, to `out`.
  void WriteTo(OutputBuffer& out);

 private:
  void Spill();

  std::string text_;
  int spool_ = -1;
};

}  // namespace rumbalis::cli
