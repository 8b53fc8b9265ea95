// Division.

#include "core/arithmetic/extended/extended_internal.h"
#include "core/arithmetic/extended/significand_arithmetic.h"

namespace rumbalis {
namespace {

using namespace extended_internal;  // NOLINT(google-build-using-namespace): this file's helpers
using significand_arithmetic::Reciprocal;

// Each test relies on those above it: NaNs go first, then infinities, then zeros, which must be
// gone before Normalize, where a zero significand would mean an undefined shift by 64.
Extended DivideSpecial(Extended a, Extended b, bool negative) {
  if (IsNaN(a) || IsNaN(b)) return NaNOperandResult(a, b);
  if (IsInf(a)) return IsInf(b) ? Extended::DefaultNaN() : Extended::Infinity(negative);
  if (IsInf(b)) return Extended::FromBits(negative, 0, 0);
  if (IsZero(b)) return IsZero(a) ? Extended::DefaultNaN() : Extended::Infinity(negative);
  if (IsZero(a)) return Extended::FromBits(negative, 0, 0);
  const Normalized x = Normalize(a);
  const Normalized y = Normalize(b);
  // A subnormal operand can normalize to an exponent below 1; RoundPack settles results outside
  // the normal range.
  return DivideSignificands(negative, x.Exponent - y.Exponent + kBias, x.Significand, y.Significand,
                            Reciprocal(y.Significand));
}

}  // namespace

Extended operator/(Extended a, Extended b) {
  const bool negative = a.SignBit() != b.SignBit();
  if (IsPlainNormal(a) && IsPlainNormal(b)) [[likely]] {
    // The biases cancel in the subtraction, so one is added back: 1 / 2 gives 16383 - 16384 +
    // 16383 = 16382, the exponent of 0.5.
    return DivideSignificands(negative, a.BiasedExponent() - b.BiasedExponent() + kBias,
                              a.Significand(), b.Significand(), Reciprocal(b.Significand()));
  }
  return DivideSpecial(a, b, negative);
}

}  // namespace rumbalis
