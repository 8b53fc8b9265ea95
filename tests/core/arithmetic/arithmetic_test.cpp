// The floating-point rules: extended intermediate results, the store to double, the three error
// kinds with their messages, the cosine at 2^63, and the environment after an error.
#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "core/arithmetic/checked_arithmetic.h"
#include "core/arithmetic/float_environment.h"
#include "core/arithmetic/math_error.h"
#include "tests/core/arithmetic/extended_test_support.h"

namespace rumbalis {
namespace {

using testing_support::TwoTo;

constexpr Extended kInf = Extended::Infinity(false);
constexpr Extended kTwoTo63 = TwoTo(63);
// The largest finite extended real, (2^64 - 1) * 2^16320, about 1.19e4932.
constexpr Extended kLargest = Extended::FromBits(false, 0x7FFE, ~std::uint64_t{0});

TEST(Arithmetic, ExtendedResultsKeepTheirRangeUntilTheStore) {
  // About 1e600, far above the largest double (about 1.8e308) but well inside the extended range.
  // The comparisons with slightly smaller and larger products show that it is an ordinary finite
  // value. The overflow belongs to StoreDouble, not to Mul.
  const Extended square = Mul(1e300, 1e300);
  EXPECT_GT(square, Mul(0.999e300, 1e300));
  EXPECT_LT(square, Mul(1.001e300, 1e300));
  EXPECT_THROW(StoreDouble(square), EOverflow);
  EXPECT_THROW(StoreDouble(-square), EOverflow);
  // Rounded to a double, a value just above the largest double still fits.
  EXPECT_EQ(StoreDouble(Extended(std::numeric_limits<double>::max()) * (1 + TwoTo(-60))),
            std::numeric_limits<double>::max());
}

TEST(Arithmetic, TinyValuesAreStoredAsSubnormalsOrZeroWithoutError) {
  // 1e-320 is below the smallest normal double, about 2.2e-308, but above the smallest subnormal,
  // about 4.9e-324.
  EXPECT_EQ(std::fpclassify(StoreDouble(1e-320)), FP_SUBNORMAL);
  // 1e-400 is still nonzero as an extended value and becomes zero in the store.
  EXPECT_EQ(StoreDouble(Mul(1e-300, 1e-100)), 0.0);
  // 2^-26000 is below even the smallest extended subnormal, 2^-16445, so here the product itself
  // is zero.
  EXPECT_EQ(Mul(TwoTo(-13000), TwoTo(-13000)), 0);
}

TEST(Arithmetic, InfinitiesAreStoredAndCarriedWithoutError) {
  EXPECT_EQ(StoreDouble(kInf), std::numeric_limits<double>::infinity());
  EXPECT_EQ(Sub(1, kInf), -kInf);
  EXPECT_EQ(Add(kInf, kInf), kInf);
  EXPECT_EQ(Mul(kInf, -2), -kInf);
  // An infinite dividend over zero is an exact infinity. The division-by-zero error is for a
  // finite nonzero dividend, and 0/0 is an invalid operation.
  EXPECT_EQ(Div(kInf, 0), kInf);
  EXPECT_EQ(Div(1, kInf), 0);
  EXPECT_EQ(CheckedSqrt(kInf), kInf);
}

// Operation is stored as a callable so that it runs inside the test body, after the rounding mode
// has been changed, and not while the table is built.
struct RaisingCase {
  const char* Name;
  std::function<void()> Operation;
  std::string Message;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// RaisingCase. Failures then show the case name instead of raw bytes.
void PrintTo(const RaisingCase& c, std::ostream* os) {
  *os << c.Name;
}

class RaisingOperation : public testing::TestWithParam<RaisingCase> {};

// Each kind of error, with its message; afterwards the settings are in force again even though
// the test spoiled them before.
TEST_P(RaisingOperation, RaisesItsKindAndRestoresTheEnvironment) {
  const RaisingCase& c = GetParam();
  PutFloatingPointEnvironmentInForce();
  ASSERT_EQ(std::fesetround(FE_UPWARD), 0);
  // Shows that the check notices the changed rounding mode. Without this, the same check after the
  // error could pass without proving anything.
  ASSERT_FALSE(FloatingPointEnvironmentInForce());
  try {
    c.Operation();
    // Reached when the operation returns normally. An exception outside the EMathError family is
    // not caught here, and GoogleTest reports it as a failure.
    ADD_FAILURE() << c.Name << " raised nothing";
  } catch (const EMathError& error) {
    // The catch takes the common base, so the message is what tells the three kinds apart here.
    // ErrorKindsAreMathErrors checks the types.
    EXPECT_EQ(error.what(), c.Message);
  }
  EXPECT_TRUE(FloatingPointEnvironmentInForce());
  // Asks the C library directly, so the result does not rest on FloatingPointEnvironmentInForce
  // alone.
  EXPECT_EQ(std::fegetround(), FE_TONEAREST);
  // A failed EXPECT does not leave the test, so this still runs after one and the next test starts
  // with the settings in force.
  PutFloatingPointEnvironmentInForce();
}

const std::string kInvalid = "Invalid floating point operation";
const std::string kZeroDivide = "Floating point division by zero";
const std::string kOverflow = "Floating point overflow";

// Each overflow row fails at a different place: 2^26000 is beyond the largest extended value, just
// under 2^16384, while 1e309 fits as extended and overflows in StoreDouble. The names become test
// names, so they must be unique and hold just letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Kinds, RaisingOperation,
    testing::Values(
        RaisingCase{"InfMinusInf", [] { Sub(kInf, kInf); }, kInvalid},
        RaisingCase{"InfPlusMinusInf", [] { Add(kInf, -kInf); }, kInvalid},
        RaisingCase{"ZeroTimesInf", [] { Mul(0, kInf); }, kInvalid},
        RaisingCase{"ZeroOverZero", [] { Div(0, 0); }, kInvalid},
        RaisingCase{"InfOverInf", [] { Div(kInf, -kInf); }, kInvalid},
        RaisingCase{"SqrtOfNegative", [] { CheckedSqrt(-1e-30); }, kInvalid},
        RaisingCase{"CosOfInf", [] { CheckedCos(kInf); }, kInvalid},
        RaisingCase{"CosOfMinusInf", [] { CheckedCos(-kInf); }, kInvalid},
        RaisingCase{"OneOverZero", [] { Div(1, 0); }, kZeroDivide},
        RaisingCase{"MinusOneOverMinusZero", [] { Div(-1, -0.0); }, kZeroDivide},
        RaisingCase{"ExtendedOverflow", [] { Mul(TwoTo(13000), TwoTo(13000)); }, kOverflow},
        RaisingCase{"SumOverflow", [] { Add(kLargest, kLargest); }, kOverflow},
        RaisingCase{"QuotientOverflow", [] { Div(TwoTo(13000), TwoTo(-13000)); }, kOverflow},
        RaisingCase{"StoreOverflow", [] { StoreDouble(Mul(1e308, 10)); }, kOverflow}),
    [](const testing::TestParamInfo<RaisingCase>& info) { return std::string(info.param.Name); });

TEST(Arithmetic, ErrorKindsAreMathErrors) {
  EXPECT_THROW(Div(0, 0), EInvalidOp);
  EXPECT_THROW(Div(1, 0), EZeroDivide);
  EXPECT_THROW(StoreDouble(Mul(1e308, 10)), EOverflow);
}

TEST(Arithmetic, CosineOfTwoTo63OrMoreIsZero) {
  // 1e19 is just above 2^63, which is about 9.22e18.
  EXPECT_EQ(CheckedCos(1e19), 0);
  EXPECT_EQ(CheckedCos(kTwoTo63), 0);
  EXPECT_EQ(CheckedCos(-kTwoTo63), 0);
  EXPECT_EQ(CheckedCos(TwoTo(13000)), 0);
  // The largest extended value below 2^63: (2^64 - 1) * 2^-1 = 2^63 - 0.5. It must still be
  // reduced and give a nonzero cosine.
  const Extended just_below = Extended::FromBits(false, Extended::kExponentBias + 62, ~0ull);
  EXPECT_NE(CheckedCos(just_below), 0);
  EXPECT_EQ(CheckedCos(0), 1);
}

TEST(Arithmetic, CalculationAfterAnErrorGivesTheSameResultAsBefore) {
  PutFloatingPointEnvironmentInForce();
  // A chain of division, arctangent and multiplication with inexact steps, so a rounding mode or
  // precision left over from the error could show in the last bits. The comparison below is exact
  // for that reason.
  const auto calculate = [] { return Div(Mul(ArcTan(Div(7, 3)), 180), 3.14159); };
  const Extended before = calculate();
  EXPECT_THROW(Div(1, 0), EZeroDivide);
  EXPECT_TRUE(FloatingPointEnvironmentInForce());
  EXPECT_EQ(calculate(), before);
}

}  // namespace
}  // namespace rumbalis
