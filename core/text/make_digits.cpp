/*
 * Turns a scaled value into a row of digit characters by way of one whole number of 10^-17 units.
 */
#include <cassert>
#include <cstring>

#include "core/text/format_text.h"
#include "core/text/internal/decimal_digits.h"
#include "core/text/internal/digit_rounding.h"

namespace rumbalis {

void MakeDigits(Extended s, int n, DigitRow& c) {
  assert(s >= 0 && s < 16 && n >= 1 && n <= kMaxDigitIndex);
  const std::uint64_t units = WholeUnits(s);
  if (n < 18) {
    WriteLowDigits(RoundedDigits(units, n), n + 1, c.data() + n + 1);
    return;
  }
  WriteLowDigits(units, 19, c.data() + 19);
  // For n = 20 this fills c[19] and c[20]; for n = 18 the count is 0.
  std::memset(c.data() + 19, '0', static_cast<std::size_t>(n - 18));
}

}  // namespace rumbalis
