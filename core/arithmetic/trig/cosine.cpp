#include "core/arithmetic/cosine.h"

#include "core/arithmetic/trig/cosine_kernel.h"
#include "core/arithmetic/trig/unpacked_argument.h"

namespace rumbalis {

namespace {

using trig_kernel::UnpackedArgument;

constexpr Extended kOne = Extended::FromBits(false, Extended::kExponentBias, 0x8000000000000000);

// Arguments off the main path. Below 2^-33, cos x = 1 - x^2/2 + ... lies within 2^-67 below
// 1, under the half ulp (2^-65) that separates 1 from the midpoint below it.
bool CosSpecialCase(const UnpackedArgument& u, Extended x, Extended* result) {
  switch (u.Kind) {
    case UnpackedArgument::ArgumentKind::kZero:
      *result = kOne;
      return true;
    case UnpackedArgument::ArgumentKind::kInfinity:
    case UnpackedArgument::ArgumentKind::kInvalidEncoding:
      *result = trig_kernel::kDefaultNaN;
      return true;
    case UnpackedArgument::ArgumentKind::kNaN:
      *result = trig_kernel::QuietNaN(x);
      return true;
    case UnpackedArgument::ArgumentKind::kFinite:
      break;
  }
  if (u.Exponent < -33) {
    *result = kOne;
    return true;
  }
  if (u.Exponent >= 63) {
    *result = Extended();  // +0
    return true;
  }
  return false;
}

}  // namespace

Extended Cos(Extended x) {
  const UnpackedArgument u = trig_kernel::Unpack(x);
  Extended result;
  if (CosSpecialCase(u, x, &result)) return result;
  // 128-bit fast path, 192-bit accurate path, then 512 bits. The last is a safety net: it
  // would decide even a result within 2^-440 of a midpoint, far closer than any argument
  // met (the known worst cases need about 2^-150). Should it still fail, its rounding of a
  // value within 2^-500 of cos x is returned.
  if (trig_kernel::CosineAtPrecision<2>(u.Significand, u.Exponent, &result)) return result;
  if (trig_kernel::CosineAtPrecision<3>(u.Significand, u.Exponent, &result)) return result;
  trig_kernel::CosineAtPrecision<8>(u.Significand, u.Exponent, &result);
  return result;
}

}  // namespace rumbalis
