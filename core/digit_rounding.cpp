#include "digit_rounding.h"

#include <cstring>

namespace rumbalis {
namespace {

// Drops kDropped low digits, rounding half up; a constant divisor becomes a multiplication.
template <int kDropped>
std::uint64_t DropDigitsRoundingUp(std::uint64_t units) {
  constexpr std::uint64_t kStep = kPowersOfTenInteger[kDropped];
  return (units + kStep / 2) / kStep;
}

constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

}  // namespace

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

}  // namespace rumbalis
