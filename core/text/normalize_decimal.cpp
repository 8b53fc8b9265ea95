#include "core/text/format_text.h"
#include "core/text/internal/decimal_digits.h"
#include "core/text/internal/scale_by_power_of_ten.h"

namespace rumbalis {

DecimalScale NormalizeDecimal(Extended x) {
  std::int32_t k = 0;
  while (x != 0) {
    const std::int32_t b = x.BiasedExponent() - Extended::kExponentBias;
    // floor(b * log10(2)) in 16-bit fixed point; the shift of a negative product rounds down.
    const std::int32_t t = (b * 19728) >> 16;
    if (t == 0) break;
    k += t;
    x = ScaleByPowerOfTen(x, -t);
  }
  return {k, x};
}

}  // namespace rumbalis
