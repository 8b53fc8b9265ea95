#include "digit_rounding.h"

#include <cstring>

namespace rumbalis {
namespace {

constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

}  // namespace

// Drops 18 - n low digits, rounding half up.
std::uint64_t RoundedDigits(std::uint64_t units, int n) {
  return WithDroppedDigits(18 - n, units, [units](auto dropped) {
    constexpr std::uint64_t kStep = kPowersOfTenInteger[dropped];
    return (units + kStep / 2) / kStep;
  });  // n >= 18: nothing is rounded
}

std::uint64_t WriteLowDigits(std::uint64_t value, int count, char* end) {
  for (; count >= 2; count -= 2) {
    end -= 2;
    std::memcpy(end, kDigitPairs + 2 * (value % 100), 2);
    value /= 100;
  }
  if (count == 1) {
    *--end = static_cast<char>('0' + value % 10);
    value /= 10;
  }
  return value;
}

char* WriteRoundedFixedBody(char* p, std::uint64_t digits, int integer_digits, int decimals) {
  const int n = integer_digits + decimals;
  const int integer_length = integer_digits + (digits >= kPowersOfTenInteger[n] ? 1 : 0);
  char* const end = p + integer_length + (decimals > 0 ? decimals + 1 : 0);
  const std::uint64_t integer_part = WriteLowDigits(digits, decimals, end);
  if (decimals > 0) end[-decimals - 1] = '.';
  WriteLowDigits(integer_part, integer_length, p + integer_length);
  return end;
}

}  // namespace rumbalis
