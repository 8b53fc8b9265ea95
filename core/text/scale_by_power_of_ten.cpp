/*
 * Scales by a power of ten in up to three steps, with table powers whose exponents add up to the
 * magnitude of e.
 */
#include "core/text/internal/scale_by_power_of_ten.h"

#include <limits>

#include "core/arithmetic/checked_arithmetic.h"
#include "core/text/internal/powers_of_ten.h"

namespace rumbalis {

Extended ScaleByPowerOfTen(Extended x, std::int32_t e) {
  if (e == 0) return x;
  if (e >= kPowerOfTenLimit) return Extended::Infinity(/*negative=*/false);
  // Past both limits n is at most 5119, so q / 16 stays within 9, the last index of
  // kPowersOfTenBy512.
  if (e <= -kPowerOfTenLimit) return 0;

  const bool divide = e < 0;
  const std::int32_t n = divide ? -e : e;
  const auto apply = [divide](Extended value, Extended power) {
    return divide ? Div(value, power) : Mul(value, power);
  };
  // For e = -1000, x is divided by 10^8, then 10^480 (q = 31), then 10^512.
  x = apply(x, kPowersOfTen[n % 32]);
  const std::int32_t q = n / 32;
  if (q % 16 != 0) x = apply(x, kPowersOfTenBy32[q % 16]);
  if (q / 16 != 0) x = apply(x, kPowersOfTenBy512[q / 16]);
  return x;
}

}  // namespace rumbalis
