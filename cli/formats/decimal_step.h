// Round steps for the graticule and the scale bar: 1, 2 or 5 times a power of ten, from
// 10^-9 to 5 * 10^12, which covers every view of drawable places (drawable_place.h).
#pragma once

#include <cstdint>

namespace rumbalis::cli {

struct DecimalStep {
  std::int64_t Mantissa;  // 1, 2 or 5
  int Exponent;           // the step is Mantissa * 10^Exponent

  // index * step, as near as a double comes to it. |index * Mantissa| stays below 2^53.
  double Times(std::int64_t index) const;
  double Value() const { return Times(1); }
};

// The smallest step of at least `least`; the largest step when none is that large.
DecimalStep StepAtLeast(double least);
// The largest step of at most `most`; the smallest step when none is that small.
DecimalStep StepAtMost(double most);

// The whole numbers next to `value`, |value| below 2^62, without the C library.
std::int64_t Floor(double value);
std::int64_t Ceil(double value);

}  // namespace rumbalis::cli
