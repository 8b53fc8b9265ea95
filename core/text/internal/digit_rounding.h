// The integer core of the formatter: s rounded to whole 10^-17 units, then half up to the n+1
// leading digits c[0..n], as one whole number; and writing decimal digits.
#pragma once

#include <cstdint>
#include <cstring>

#include "core/arithmetic/extended_real.h"

namespace rumbalis {

inline constexpr std::uint64_t kPowersOfTenInteger[20] = {1ull,
                                                          10ull,
                                                          100ull,
                                                          1000ull,
                                                          10000ull,
                                                          100000ull,
                                                          1000000ull,
                                                          10000000ull,
                                                          100000000ull,
                                                          1000000000ull,
                                                          10000000000ull,
                                                          100000000000ull,
                                                          1000000000000ull,
                                                          10000000000000ull,
                                                          100000000000000ull,
                                                          1000000000000000ull,
                                                          10000000000000000ull,
                                                          100000000000000000ull,
                                                          1000000000000000000ull,
                                                          10000000000000000000ull};

// s * 10^17 (0 <= s < 16) rounded to an integer, to nearest with ties to even: the digits
// c[0..18] as one number below 1.6 * 10^18.
inline std::uint64_t WholeUnits(Extended s) {
  constexpr Extended kUnitsPerOne = 100'000'000'000'000'000;  // 10^17, exact
  return static_cast<std::uint64_t>((s * kUnitsPerOne).RoundToInt64());
}

// c[0..n] for n < 18 as one number: the units rounded half up at digit n, which looks only at
// digit n + 1 (a remainder of half a step or more rounds up).
std::uint64_t RoundedDigits(std::uint64_t units, int n);

// Writes the fixed-point body of `digits`, the rounded c[0..n] (n = integer_digits + decimals)
// as one number: the integer part, then the point and `decimals` digits when there are any. A
// value of 10^n or more (a carry into c[0]) gets one more integer digit. Returns the end.
char* WriteRoundedFixedBody(char* p, std::uint64_t digits, int integer_digits, int decimals);

inline constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// Writes the `count` low decimal digits of value, leading zeros included, ending before `end`,
// and returns what is left of value above them. Inline, so that a constant count unrolls.
inline std::uint64_t WriteLowDigits(std::uint64_t value, int count, char* end) {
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
