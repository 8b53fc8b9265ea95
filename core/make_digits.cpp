/*
 * Turns a scaled value into a row of decimal digits by way of a 64-bit count of 10^-17 units. The
 * row has n + 1 digits: c[0] is the tens digit, often zero, c[1] the ones digit, and the fraction
 * follows. Rounding on whole numbers lets a carry run through the row without a separate pass.
 */
#include <cassert>
#include <cmath>
#include <cstring>

#include "format_text.h"
#include "powers_of_ten.h"

namespace rumbalis {
namespace {

constexpr std::uint64_t kPowers[19] = {1,
                                       10,
                                       100,
                                       1000,
                                       10000,
                                       100000,
                                       1000000,
                                       10000000,
                                       100000000,
                                       1000000000,
                                       10000000000,
                                       100000000000,
                                       1000000000000,
                                       10000000000000,
                                       100000000000000,
                                       1000000000000000,
                                       10000000000000000,
                                       100000000000000000,
                                       1000000000000000000};

constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// Writes `count` decimal digits of value, leading zeros included, ending just before `end`.
void WriteDigits(std::uint64_t value, int count, char* end) {
  // Fills from the right, two digits at a time; an odd count leaves one leading digit for the last
  // step. Digits of value beyond count are dropped.
  while (count >= 2) {
    end -= 2;
    std::memcpy(end, kDigitPairs + 2 * (value % 100), 2);
    value /= 100;
    count -= 2;
  }
  if (count == 1) *--end = static_cast<char>('0' + value % 10);
}

}  // namespace

void MakeDigits(Extended s, int n, DigitRow& c) {
  // Below 16, the scaled value stays within 1.6 * 10^18, which fits the signed 64-bit result of
  // llrint and 19 digits.
  assert(s >= 0 && s < 16 && n >= 1 && n <= kMaxDigitIndex);
  // s as a whole number of 10^-17 units, rounded to nearest with ties to even.
  std::uint64_t units = static_cast<std::uint64_t>(std::llrint(s * kPowersOfTen[17]));
  if (n < 18) {
    // Half up at c[n]: the digits after it only decide through c[n + 1].
    const std::uint64_t step = kPowers[18 - n];
    // For s = 2.5 and n = 1, units is 2.5 * 10^17 and step 10^17, so the result is 3 and the row
    // 03.
    units = (units + step / 2) / step;
    WriteDigits(units, n + 1, c.data() + n + 1);
    return;
  }
  WriteDigits(units, 19, c.data() + 19);
  // The units hold no digits past c[18]; n = 20 puts zeros in c[19] and c[20].
  std::memset(c.data() + 19, '0', static_cast<std::size_t>(n - 18));
}

}  // namespace rumbalis
