#include "core/arithmetic/arctangent.h"

#include "core/arithmetic/trig/arctangent_kernel.h"
#include "core/arithmetic/trig/unpacked_argument.h"

namespace rumbalis {

namespace {

using trig_kernel::UnpackedArgument;

// pi/2 = 0xC90FDAA22168C234.C4C6... * 2^-63: the bits after the 64 kept are 0.7686 of an
// ulp, so the nearest extended real is the one above, ending in ...C235.
constexpr std::uint64_t kHalfPiNearest = 0xC90FDAA22168C235;

// Arguments off the main path.
// - Below 2^-33, atan x = x - x^3/3 + ... is below x by less than (x^2/3) |x| < 2^-67.58 |x|,
//   within the half ulp below x (at least 2^-65 |x|, also when x is a power of two): the
//   result is x.
// - From 2^66 up, atan x = pi/2 - 1/x + ... lies within 2^-66 below pi/2, above the midpoint
//   ...C234.8, which is 0.2686 ulp = 2^-64.9 below pi/2: the result is ...C235.
bool ArcTanSpecialCase(const UnpackedArgument& u, Extended x, Extended* result) {
  switch (u.Kind) {
    case UnpackedArgument::ArgumentKind::kZero:
      *result = x;
      return true;
    case UnpackedArgument::ArgumentKind::kInfinity:
      *result = Extended::FromBits(u.Negative, Extended::kExponentBias, kHalfPiNearest);
      return true;
    case UnpackedArgument::ArgumentKind::kNaN:
      *result = trig_kernel::QuietNaN(x);
      return true;
    case UnpackedArgument::ArgumentKind::kInvalidEncoding:
      *result = trig_kernel::kDefaultNaN;
      return true;
    case UnpackedArgument::ArgumentKind::kFinite:
      break;
  }
  if (u.Exponent < -33) {
    // x itself, in its canonical encoding (a pseudo-denormal becomes the normal number).
    const int biased = u.Exponent + Extended::kExponentBias;
    *result = biased >= 1 ? Extended::FromBits(u.Negative, static_cast<std::uint16_t>(biased),
                                               u.Significand)
                          : x;
    return true;
  }
  if (u.Exponent >= 66) {
    *result = Extended::FromBits(u.Negative, Extended::kExponentBias, kHalfPiNearest);
    return true;
  }
  return false;
}

}  // namespace

Extended ArcTan(Extended x) {
  const UnpackedArgument u = trig_kernel::Unpack(x);
  Extended result;
  if (ArcTanSpecialCase(u, x, &result)) return result;
  // 128-bit fast path, 192-bit accurate path, then 512 bits as a safety net that would
  // decide even a result within 2^-440 of a midpoint; should it still fail, its rounding of
  // a value within 2^-490 of atan x is returned.
  const bool negative = u.Negative;
  if (trig_kernel::ArcTanAtPrecision<2>(negative, u.Significand, u.Exponent, &result)) {
    return result;
  }
  if (trig_kernel::ArcTanAtPrecision<3>(negative, u.Significand, u.Exponent, &result)) {
    return result;
  }
  trig_kernel::ArcTanAtPrecision<8>(negative, u.Significand, u.Exponent, &result);
  return result;
}

}  // namespace rumbalis
