// Repeated division by one divisor; the common case of Divide is inline in
// extended_internal.h.

#include "core/arithmetic/extended/extended_internal.h"
#include "core/arithmetic/extended/significand_arithmetic.h"

namespace rumbalis {

using namespace extended_internal;  // NOLINT(google-build-using-namespace): this file's helpers

ExtendedDivisor::ExtendedDivisor(Extended divisor)
    : divisor_(divisor), quick_(IsFinite(divisor) && !IsZero(divisor)) {
  if (!quick_) return;
  const Normalized d = Normalize(divisor);
  significand_ = d.Significand;
  exponent_ = d.Exponent;
  reciprocal_ = significand_arithmetic::Reciprocal(d.Significand);
}

Extended ExtendedDivisor::DivideGeneral(Extended dividend) const {
  if (!quick_ || !IsFinite(dividend)) return dividend / divisor_;
  const bool negative = dividend.SignBit() != divisor_.SignBit();
  if (IsZero(dividend)) return Extended::FromBits(negative, 0, 0);
  const Normalized n = Normalize(dividend);
  return DivideSignificands(negative, n.Exponent - exponent_ + kBias, n.Significand, significand_,
                            reciprocal_);
}

}  // namespace rumbalis
