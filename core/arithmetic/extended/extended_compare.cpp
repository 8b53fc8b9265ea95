// Comparisons.

#include "core/arithmetic/extended/extended_internal.h"

namespace rumbalis {

using namespace extended_internal;  // NOLINT(google-build-using-namespace): this file's helpers

namespace {

// |x| as one number that orders like the magnitude: exponent above significand, with
// pseudo-denormals moved to the exponent they are read at.
Uint128 MagnitudeKey(Extended x) {
  const Extended c = Canonical(x);
  return (Uint128(c.BiasedExponent()) << 64) | c.Significand();
}

// a < b for operands neither of which is a NaN.
bool OrderedLess(Extended a, Extended b) {
  if (IsZero(a) && IsZero(b)) return false;  // +0 == -0
  if (a.SignBit() != b.SignBit()) return a.SignBit();
  return a.SignBit() ? MagnitudeKey(b) < MagnitudeKey(a) : MagnitudeKey(a) < MagnitudeKey(b);
}

}  // namespace

bool operator==(Extended a, Extended b) {
  if (IsNaN(a) || IsNaN(b)) return false;
  if (IsZero(a) && IsZero(b)) return true;
  return a.SignBit() == b.SignBit() && MagnitudeKey(a) == MagnitudeKey(b);
}

bool operator<(Extended a, Extended b) {
  if (IsNaN(a) || IsNaN(b)) return false;
  return OrderedLess(a, b);
}

bool operator<=(Extended a, Extended b) {
  if (IsNaN(a) || IsNaN(b)) return false;
  return !OrderedLess(b, a);
}

}  // namespace rumbalis
