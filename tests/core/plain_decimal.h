// A test's own reading of a plain decimal: [-]DIGITS.DIGITS with no superfluous leading zero,
// a number as it stands in every map format.
#pragma once

#include <string_view>

namespace rumbalis::testing_support {

inline bool IsPlainDecimal(std::string_view text) {
  if (text.starts_with('-')) text.remove_prefix(1);
  const std::size_t point = text.find('.');
  if (point == 0 || point == std::string_view::npos || point + 1 == text.size()) return false;
  if (text[0] == '0' && point != 1) return false;
  return text.substr(0, point).find_first_not_of("0123456789") == std::string_view::npos &&
         text.substr(point + 1).find_first_not_of("0123456789") == std::string_view::npos;
}

}  // namespace rumbalis::testing_support
