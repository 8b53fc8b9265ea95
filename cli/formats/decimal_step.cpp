/*
 * Finds round steps by trying candidates in order of size, and computes their multiples. A step
 * stays a whole mantissa and a decimal exponent until Times turns it into a double, so multiples
 * gather no rounding errors from repeated addition.
 */
#include "cli/formats/decimal_step.h"

#include <array>

namespace rumbalis::cli {
namespace {

constexpr int kSmallestExponent = -9;
constexpr int kLargestExponent = 12;
constexpr std::array<std::int64_t, 3> kMantissas = {1, 2, 5};

// 10^exponent for 0 <= exponent <= 22 is an exact double.
double PowerOfTen(int exponent) {
  double power = 1;
  for (int i = 0; i < exponent; ++i) power *= 10;
  return power;
}

}  // namespace

double DecimalStep::Times(std::int64_t index) const {
  // The product is formed in integers, so only the last operation rounds: index 3 of step 5 *
  // 10^-3 is 15 / 1000.
  const auto digits = static_cast<double>(index * Mantissa);
  // A negative exponent divides, so that 0.001 is the double nearest a thousandth.
  return Exponent >= 0 ? digits * PowerOfTen(Exponent) : digits / PowerOfTen(-Exponent);
}

DecimalStep StepAtLeast(double least) {
  // Candidates grow as 1, 2, 5, 10, 20, so the first that fits is the smallest: 0.03 gives 0.05.
  for (int exponent = kSmallestExponent; exponent <= kLargestExponent; ++exponent) {
    for (const std::int64_t mantissa : kMantissas) {
      const DecimalStep step{mantissa, exponent};
      if (step.Value() >= least) return step;
    }
  }
  return {kMantissas.back(), kLargestExponent};
}

DecimalStep StepAtMost(double most) {
  for (int exponent = kLargestExponent; exponent >= kSmallestExponent; --exponent) {
    for (auto mantissa = kMantissas.rbegin(); mantissa != kMantissas.rend(); ++mantissa) {
      const DecimalStep step{*mantissa, exponent};
      if (step.Value() <= most) return step;
    }
  }
  return {kMantissas.front(), kSmallestExponent};
}

std::int64_t Floor(double value) {
  const auto whole = static_cast<std::int64_t>(value);  // toward zero
  // The cast takes -2.5 to -2, which is above it, so the result is -3.
  return static_cast<double>(whole) > value ? whole - 1 : whole;
}

std::int64_t Ceil(double value) {
  const auto whole = static_cast<std::int64_t>(value);
  return static_cast<double>(whole) < value ? whole + 1 : whole;
}

}  // namespace rumbalis::cli
