// Runs of random operands through Extended and through the x87 unit, counting the results
// that differ. The randomized tests run them short; tools/extended_long_check runs them long.
#pragma once

#include <array>
#include <bit>
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "core/arithmetic/extended_real.h"
#include "tests/core/arithmetic/extended_describe.h"
#include "tests/core/arithmetic/extended_operands.h"
#include "tests/core/arithmetic/x87_oracle.h"

namespace rumbalis::testing_support {

// A new check needs an entry in kAllChecks, a name in CheckName and a case in RunX87Check. The
// array does not follow the enumeration by itself, and a check without a case would run its loop
// and report no mismatch.
enum class Check {
  kAdd,
  kSubtract,
  kMultiply,
  kDivide,
  kDivisorDivide,
  kSqrt,
  kToDouble,
  kFromDouble,
  kFromInt64,
  kRoundToInt64,
  kCompare,
  kMarkerLoop,
};

inline constexpr std::array kAllChecks = {
    Check::kAdd,           Check::kSubtract,     Check::kMultiply, Check::kDivide,
    Check::kDivisorDivide, Check::kSqrt,         Check::kToDouble, Check::kFromDouble,
    Check::kFromInt64,     Check::kRoundToInt64, Check::kCompare,  Check::kMarkerLoop,
};

// The switch has no default, so a compiler that warns about unhandled enumerators can point out a
// missing name. The "?" is reached only by a value that has no case.
inline std::string_view CheckName(Check check) {
  switch (check) {
    case Check::kAdd:
      return "add";
    case Check::kSubtract:
      return "subtract";
    case Check::kMultiply:
      return "multiply";
    case Check::kDivide:
      return "divide";
    case Check::kDivisorDivide:
      return "divisor_divide";
    case Check::kSqrt:
      return "sqrt";
    case Check::kToDouble:
      return "to_double";
    case Check::kFromDouble:
      return "from_double";
    case Check::kFromInt64:
      return "from_int64";
    case Check::kRoundToInt64:
      return "round_to_int64";
    case Check::kCompare:
      return "compare";
    case Check::kMarkerLoop:
      return "marker_loop";
  }
  return "?";
}

// Mismatches goes on counting after Examples is full, so the size of Examples is not the number of
// failures.
struct CheckOutcome {
  std::uint64_t Count = 0;
  std::uint64_t Mismatches = 0;
  std::vector<std::string> Examples;  // the first few mismatches, described
};

#if RUMBALIS_HAVE_X87_ORACLE

namespace internal {

// Keeps a reference to the outcome, which must therefore outlive the log; RunX87Check declares the
// outcome first.
class MismatchLog {
 public:
  MismatchLog(CheckOutcome& outcome, std::size_t max_examples)
      : outcome_(outcome), max_examples_(max_examples) {}

  void Record(const std::string& description) {
    ++outcome_.Mismatches;
    // The limit bounds the stored text only. With a limit of 0 the mismatches are still counted
    // but none is described.
    if (outcome_.Examples.size() < max_examples_) outcome_.Examples.push_back(description);
  }

 private:
  CheckOutcome& outcome_;
  std::size_t max_examples_;
};

// Results must agree bit for bit, NaNs included: the NaN chosen is the x87 unit's too.
// The operands are described only for a mismatch.
template <typename DescribeOperands>
void CompareExtended(MismatchLog& log, const char* what, DescribeOperands operands, Extended ours,
                     Extended x87) {
  // Operator == would not do here: it takes +0 and -0 as equal and a NaN as different from itself.
  if (!SameBits(ours, x87)) [[unlikely]] {
    log.Record(std::string(what) + "(" + operands() + "): ours " + Describe(ours) + ", x87 " +
               Describe(x87));
  }
}

template <typename DescribeOperands>
void CompareDouble(MismatchLog& log, const char* what, DescribeOperands operands, double ours,
                   double x87) {
  // Comparing the bit patterns tells -0.0 from 0.0 and one NaN payload from another, as SameBits
  // does for Extended.
  if (std::bit_cast<std::uint64_t>(ours) != std::bit_cast<std::uint64_t>(x87)) [[unlikely]] {
    log.Record(std::string(what) + "(" + operands() + "): ours " + DescribeDouble(ours) + ", x87 " +
               DescribeDouble(x87));
  }
}

inline std::string DescribePair(const ExtendedPair& pair) {
  return Describe(pair.first) + ", " + Describe(pair.second);
}

// One of the markers between two points: start + h * delta / n, one coordinate.
inline double MarkerCoordinate(std::int64_t h, const ExtendedDivisor& n, Extended delta,
                               Extended start) {
  // The order of the steps is part of the result: the product, the quotient and the sum are each
  // rounded to extended precision, and only the final cast rounds to double. X87MarkerCoordinate
  // goes through the same four roundings, so regrouping the expression in one of them would
  // produce mismatches.
  return static_cast<double>(n.Divide(Extended(h) * delta) + start);
}

// Takes the raw integers and doubles and converts them on the x87 unit, so the marker check covers
// the conversions as well. It divides by n directly, where MarkerCoordinate goes through a
// prepared ExtendedDivisor.
inline double X87MarkerCoordinate(std::int64_t h, std::int64_t n, double delta, double start) {
  const Extended product = X87::Multiply(X87::FromInt64(h), X87::FromDouble(delta));
  const Extended quotient = X87::Divide(product, X87::FromInt64(n));
  return X87::ToDouble(X87::Add(quotient, X87::FromDouble(start)));
}

}  // namespace internal

// Runs `count` random cases of one check from `seed`; the control word must be set first.
inline CheckOutcome RunX87Check(Check check, std::uint64_t count, std::uint64_t seed,
                                std::size_t max_examples = 8) {
  using internal::CompareDouble;
  using internal::CompareExtended;
  using internal::DescribePair;
  CheckOutcome outcome;
  internal::MismatchLog log(outcome, max_examples);
  // The operands follow from the seed, so a reported mismatch can be reproduced by running the
  // same check with the same seed and at least as many cases.
  OperandGenerator generator(seed);
  Random& random = generator.random();
  for (std::uint64_t i = 0; i < count; ++i) {
    switch (check) {
      case Check::kAdd: {
        const ExtendedPair operands = generator.AddOperands();
        const Extended a = operands.first, b = operands.second;
        CompareExtended(
            log, "add", [&] { return DescribePair(operands); }, a + b, X87::Add(a, b));
        break;
      }
      // Uses the operand source of addition, since a - b is a + (-b) and meets the same alignment
      // and cancellation cases.
      case Check::kSubtract: {
        const ExtendedPair operands = generator.AddOperands();
        const Extended a = operands.first, b = operands.second;
        CompareExtended(
            log, "subtract", [&] { return DescribePair(operands); }, a - b, X87::Subtract(a, b));
        break;
      }
      case Check::kMultiply: {
        const ExtendedPair operands = generator.MultiplyOperands();
        const Extended a = operands.first, b = operands.second;
        CompareExtended(
            log, "multiply", [&] { return DescribePair(operands); }, a * b, X87::Multiply(a, b));
        break;
      }
      case Check::kDivide: {
        const ExtendedPair operands = generator.DivideOperands();
        const Extended a = operands.first, b = operands.second;
        CompareExtended(
            log, "divide", [&] { return DescribePair(operands); }, a / b, X87::Divide(a, b));
        break;
      }
      // Draws its operands as kDivide does and compares with the same x87 quotient, so operator/
      // and ExtendedDivisor are held to one result. The divisor is built anew for each case, which
      // brings its constructor into the check.
      case Check::kDivisorDivide: {
        const ExtendedPair operands = generator.DivideOperands();
        const Extended a = operands.first, b = operands.second;
        CompareExtended(
            log, "divisor_divide", [&] { return DescribePair(operands); },
            ExtendedDivisor(b).Divide(a), X87::Divide(a, b));
        break;
      }
      case Check::kSqrt: {
        const Extended x = generator.SqrtOperand();
        CompareExtended(
            log, "sqrt", [&] { return Describe(x); }, Sqrt(x), X87::Sqrt(x));
        break;
      }
      case Check::kToDouble: {
        const Extended x = generator.ToDoubleOperand();
        CompareDouble(
            log, "to_double", [&] { return Describe(x); }, static_cast<double>(x),
            X87::ToDouble(x));
        break;
      }
      case Check::kFromDouble: {
        const double x = generator.DoubleOperand();
        CompareExtended(
            log, "from_double", [&] { return DescribeDouble(x); }, Extended(x), X87::FromDouble(x));
        break;
      }
      case Check::kFromInt64: {
        const std::int64_t x = generator.IntegerOperand();
        CompareExtended(
            log, "from_int64", [&] { return std::to_string(x); }, Extended(x), X87::FromInt64(x));
        break;
      }
      case Check::kRoundToInt64: {
        const Extended x = generator.ToIntegerOperand();
        const std::int64_t ours = x.RoundToInt64();
        const std::int64_t x87 = X87::RoundToInt64(x);
        // Integers have neither a signed zero nor a NaN, so a plain comparison is enough, and the
        // text is built only on a mismatch.
        if (ours != x87) {
          log.Record("round_to_int64(" + Describe(x) + "): ours " + std::to_string(ours) +
                     ", x87 " + std::to_string(x87));
        }
        break;
      }
      case Check::kCompare: {
        const ExtendedPair operands = generator.AddOperands();
        const Extended a = operands.first, b = operands.second;
        // The x87 side gets > and >= by swapping the operands, not by negating <= and <. With a
        // NaN operand each ordered comparison is false, so !(a < b) would wrongly give true for a
        // >= b.
        const bool ours[6] = {a == b, a != b, a<b, a <= b, a> b, a >= b};
        const bool x87[6] = {X87::Equal(a, b),     !X87::Equal(a, b), X87::Less(a, b),
                             X87::LessEqual(a, b), X87::Less(b, a),   X87::LessEqual(b, a)};
        for (int k = 0; k < 6; ++k) {
          if (ours[k] != x87[k]) {
            static constexpr const char* kNames[6] = {"==", "!=", "<", "<=", ">", ">="};
            log.Record(Describe(a) + " " + kNames[k] + " " + Describe(b) + ": ours " +
                       (ours[k] ? "true" : "false"));
            // Leaves only the loop over the operators, so a pair that fails several of them still
            // counts as one mismatch.
            break;
          }
        }
        break;
      }
      case Check::kMarkerLoop: {
        // n up to 2^31, h from 1 to n, and coordinates of every size and sign.
        const std::int64_t n = random.Between(1, std::int64_t{1} << random.Between(1, 31));
        // Some cases force h = n, the far end of the range, which a plain draw would seldom hit
        // when n is large.
        const std::int64_t h = random.OneIn(8) ? n : random.Between(1, n);
        double delta = generator.DoubleOperand();
        double start = generator.DoubleOperand();
        // About half the draws are replaced by coordinates of ordinary size, such as 1000000 / 7 =
        // 142857.14. Sevenths and thirds mostly have no finite binary form, so the steps have
        // something to round, whereas operands of very different exponents often leave the sum
        // equal to one of them.
        if (random.Coin()) delta = static_cast<double>(random.Between(-1000000, 1000000)) / 7;
        if (random.Coin()) start = static_cast<double>(random.Between(-1000000, 1000000)) / 3;
        // An int64 fits the 64-bit significand exactly, so n reaches the divisor without rounding.
        const ExtendedDivisor divisor{Extended(n)};
        CompareDouble(
            log, "marker",
            [&] {
              return std::to_string(h) + "/" + std::to_string(n) + ", " + DescribeDouble(delta) +
                     ", " + DescribeDouble(start);
            },
            internal::MarkerCoordinate(h, divisor, Extended(delta), Extended(start)),
            internal::X87MarkerCoordinate(h, n, delta, start));
        break;
      }
    }
  }
  outcome.Count = count;
  return outcome;
}

#endif  // RUMBALIS_HAVE_X87_ORACLE

}  // namespace rumbalis::testing_support
