// Multiplication in full; the common case is inline in extended_internal.h.

#include "core/arithmetic/extended/extended_internal.h"

namespace rumbalis::extended_internal {

Extended MultiplyGeneral(Extended a, Extended b) {
  const bool negative = a.SignBit() != b.SignBit();
  if (IsNaN(a) || IsNaN(b)) return NaNOperandResult(a, b);
  if (IsInf(a) || IsInf(b)) {
    if (IsZero(a) || IsZero(b)) return Extended::DefaultNaN();  // 0 * inf
    return Extended::Infinity(negative);
  }
  // Normalize needs a nonzero significand, so zeros leave here with the product's sign.
  if (IsZero(a) || IsZero(b)) return Extended::FromBits(negative, 0, 0);
  const Normalized x = Normalize(a);
  const Normalized y = Normalize(b);
  // Both exponents carry the bias, so one is taken off: 2 * 3 gives 16384 + 16384 - 16383 = 16385,
  // the exponent of 6.
  return MultiplySignificands(negative, x.Exponent + y.Exponent - kBias, x.Significand,
                              y.Significand);
}

}  // namespace rumbalis::extended_internal
