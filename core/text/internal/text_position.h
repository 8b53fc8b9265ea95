#pragma once

#include <cstddef>
#include <limits>

#include "core/text/parse_text.h"

namespace rumbalis {

// The 1-based position of the character at a 0-based index (the length gives "past the end").
inline TextPosition PositionAt(std::size_t index) {
  constexpr auto kLast = static_cast<std::size_t>(std::numeric_limits<TextPosition>::max());
  return index < kLast ? static_cast<TextPosition>(index + 1) : static_cast<TextPosition>(kLast);
}

}  // namespace rumbalis
