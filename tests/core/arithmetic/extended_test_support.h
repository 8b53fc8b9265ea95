// Printing, bit-exact assertions and tables of operations for Extended in tests.
#pragma once

#include <gtest/gtest.h>

#include <bit>
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <ostream>

#include "core/arithmetic/extended_real.h"
#include "tests/core/arithmetic/extended_describe.h"

namespace rumbalis {

namespace testing_support {

inline ::testing::AssertionResult HasBits(Extended actual, Extended expected) {
  if (SameBits(actual, expected)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "got " << Describe(actual) << ", expected " << Describe(expected);
}

inline ::testing::AssertionResult HasDoubleBits(double actual, std::uint64_t expected) {
  if (std::bit_cast<std::uint64_t>(actual) == expected) return ::testing::AssertionSuccess();
  char text[32];
  std::snprintf(text, sizeof text, "0x%016" PRIX64, expected);
  return ::testing::AssertionFailure() << "got " << DescribeDouble(actual) << ", expected " << text;
}

constexpr Extended Bits(bool negative, std::uint16_t biased_exponent, std::uint64_t significand) {
  return Extended::FromBits(negative, biased_exponent, significand);
}

// 2^exponent, for an exponent of a normal number (-16382 to 16383).
constexpr Extended TwoTo(int exponent) {
  return Extended::FromBits(false, static_cast<std::uint16_t>(Extended::kExponentBias + exponent),
                            std::uint64_t{1} << 63);
}

// One case of a table of + - * / results: A Operation B must give Expected, bit for bit.
struct BinaryCase {
  const char* Name;
  char Operation;  // '+', '-', '*' or '/'
  Extended A;
  Extended B;
  Extended Expected;
};

inline Extended Apply(char operation, Extended a, Extended b) {
  switch (operation) {
    case '+':
      return a + b;
    case '-':
      return a - b;
    case '*':
      return a * b;
    default:
      return a / b;
  }
}

}  // namespace testing_support

// So that GoogleTest prints an Extended by its fields.
inline void PrintTo(const Extended& x, std::ostream* os) {
  *os << testing_support::Describe(x);
}

}  // namespace rumbalis
