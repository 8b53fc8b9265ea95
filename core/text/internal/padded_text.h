#pragma once

#include <algorithm>
#include <cstring>

#include "core/text/format_text.h"

namespace rumbalis {

// Moves the `length` characters at `out` right to reach `width` (at most 255), blanks in front.
inline std::size_t PadInPlace(char* out, std::size_t length, int width) {
  const auto target = static_cast<std::size_t>(std::clamp(width, 0, kMaxTextWidth));
  if (target <= length) return length;
  const std::size_t blanks = target - length;
  std::memmove(out + blanks, out, length);
  std::memset(out, ' ', blanks);
  return target;
}

// Puts `body` into `out` (room for 255 characters), blanks in front to reach `width`.
inline std::size_t EmitPadded(char* out, const char* body, std::size_t length, int width) {
  std::memmove(out, body, length);
  return PadInPlace(out, length, width);
}

}  // namespace rumbalis
