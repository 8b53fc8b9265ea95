/*
 * Rounds a scaled whole number to n digits and lays digits out as fixed-point text, fraction
 * first, then the integer part that is left over.
 */
#include "digit_rounding.h"

namespace rumbalis {

// Drops 18 - n low digits, rounding half up.
std::uint64_t RoundedDigits(std::uint64_t units, int n) {
  return WithDroppedDigits(18 - n, units, [units](auto dropped) {
    constexpr std::uint64_t kStep = kPowersOfTenInteger[dropped];
    return (units + kStep / 2) / kStep;
  });  // n >= 18: nothing is rounded
}

char* WriteRoundedFixedBody(char* p, std::uint64_t digits, int integer_digits, int decimals) {
  const int n = integer_digits + decimals;
  // Rounding may have carried into one more integer digit: digits 1000 with integer_digits 1 and
  // decimals 2 reach 10^3 and give 10.00.
  const int integer_length = integer_digits + (digits >= kPowersOfTenInteger[n] ? 1 : 0);
  char* const end = p + integer_length + (decimals > 0 ? decimals + 1 : 0);
  const std::uint64_t integer_part = WriteLowDigits(digits, decimals, end);
  if (decimals > 0) end[-decimals - 1] = '.';
  WriteLowDigits(integer_part, integer_length, p + integer_length);
  return end;
}

}  // namespace rumbalis
