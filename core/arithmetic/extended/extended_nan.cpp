// NaN operands: which NaN an operation returns, chosen as the x87 unit chooses.

#include "core/arithmetic/extended/extended_internal.h"

namespace rumbalis::extended_internal {
namespace {

bool IsInvalidOperand(Extended x) {
  return !IsCanonical(x) && x.BiasedExponent() != 0;
}

Extended Quieted(Extended nan) {
  return Extended::FromBits(nan.SignBit(), nan.BiasedExponent(), nan.Significand() | kQuietBit);
}

bool IsQuiet(Extended nan) {
  return (nan.Significand() & kQuietBit) != 0;
}

}  // namespace

Extended NaNOperandResult(Extended a, Extended b) {
  // An unnormal, pseudo-infinity or pseudo-NaN outranks any NaN.
  if (IsInvalidOperand(a) || IsInvalidOperand(b)) return Extended::DefaultNaN();
  if (!IsNaN(b)) return Quieted(a);
  if (!IsNaN(a)) return Quieted(b);
  // Two NaNs: a quiet one beats a signaling one; otherwise the larger significand wins, and
  // of two equal significands the positive NaN.
  if (IsQuiet(a) != IsQuiet(b)) return IsQuiet(a) ? a : b;
  if (a.Significand() != b.Significand()) {
    return Quieted(a.Significand() > b.Significand() ? a : b);
  }
  return Quieted(a.SignBit() ? b : a);
}

Extended NaNOperandResult(Extended x) {
  return IsInvalidOperand(x) ? Extended::DefaultNaN() : Quieted(x);
}

}  // namespace rumbalis::extended_internal
