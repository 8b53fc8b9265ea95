#pragma once

#include <algorithm>
#include <cstring>

#include "format_text.h"

namespace rumbalis {

// Puts `body` into `out` (room for 255 characters) after as many blanks as `width` (at most 255) exceeds its length.
inline std::size_t EmitPadded(char* out, const char* body, std::size_t length, int width) {
  const auto target = static_cast<std::size_t>(std::clamp(width, 0, kMaxTextWidth));
  const std::size_t blanks = target > length ? target - length : 0;
  std::memset(out, ' ', blanks);
  std::memmove(out + blanks, body, length);
  return blanks + length;
}

}  // namespace rumbalis
