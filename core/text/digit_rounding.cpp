/*
 * Rounds a number held as an integer of 18 decimal digits, then writes it as fixed-point text,
 * without any floating-point step.
 */
#include "core/text/internal/digit_rounding.h"

namespace rumbalis {

namespace {

// Drops kDropped low digits, rounding half up; a constant divisor becomes a multiplication.
template <int kDropped>
std::uint64_t DropDigitsRoundingUp(std::uint64_t units) {
  constexpr std::uint64_t kStep = kPowersOfTenInteger[kDropped];
  return (units + kStep / 2) / kStep;
}

}  // namespace

// Keeps n of the 18 digits. The cases cover 1 to 17 dropped digits, so n must be at least 1.
std::uint64_t RoundedDigits(std::uint64_t units, int n) {
  switch (18 - n) {
#define RUMBALIS_DROP_CASE(k) \
  case k:                     \
    return DropDigitsRoundingUp<k>(units);
    RUMBALIS_DROP_CASE(1)
    RUMBALIS_DROP_CASE(2)
    RUMBALIS_DROP_CASE(3)
    RUMBALIS_DROP_CASE(4)
    RUMBALIS_DROP_CASE(5)
    RUMBALIS_DROP_CASE(6)
    RUMBALIS_DROP_CASE(7)
    RUMBALIS_DROP_CASE(8)
    RUMBALIS_DROP_CASE(9)
    RUMBALIS_DROP_CASE(10)
    RUMBALIS_DROP_CASE(11)
    RUMBALIS_DROP_CASE(12)
    RUMBALIS_DROP_CASE(13)
    RUMBALIS_DROP_CASE(14)
    RUMBALIS_DROP_CASE(15)
    RUMBALIS_DROP_CASE(16)
    RUMBALIS_DROP_CASE(17)
#undef RUMBALIS_DROP_CASE
  }
  return units;  // n >= 18: nothing is rounded
}

char* WriteRoundedFixedBody(char* p, std::uint64_t digits, int integer_digits, int decimals) {
  const int n = integer_digits + decimals;
  // Rounding can carry into a new digit: 9.999996 at 5 decimals arrives as 1000000 with n = 6,
  // reaches 10^6, and so becomes 10.00000.
  const int integer_length = integer_digits + (digits >= kPowersOfTenInteger[n] ? 1 : 0);
  char* const end = p + integer_length + (decimals > 0 ? decimals + 1 : 0);
  // Filled from the end backwards: the decimals go first, and what remains is the integer part.
  const std::uint64_t integer_part = WriteLowDigits(digits, decimals, end);
  if (decimals > 0) end[-decimals - 1] = '.';
  WriteLowDigits(integer_part, integer_length, p + integer_length);
  return end;
}

}  // namespace rumbalis
