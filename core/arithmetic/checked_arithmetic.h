// Extended-precision operations that raise the EMathError kinds at the operation that produces
// the condition. Every check follows from the result and the operands (a NaN from numbers, an
// infinity from finite operands), never from a status flag, so no compiler reordering can move
// an operation across its check. Underflow and inexact results stay silent.
#pragma once

#include <cmath>

#include "core/arithmetic/extended_real.h"
#include "core/arithmetic/math_error.h"

namespace rumbalis {

namespace detail {
inline Extended CheckResult(Extended result, Extended a, Extended b) {
  if (std::isnan(result)) RaiseInvalidOp();
  if (std::isinf(result) && std::isfinite(a) && std::isfinite(b)) RaiseOverflow();
  return result;
}
}  // namespace detail

inline Extended Add(Extended a, Extended b) { return detail::CheckResult(a + b, a, b); }
inline Extended Sub(Extended a, Extended b) { return detail::CheckResult(a - b, a, b); }
inline Extended Mul(Extended a, Extended b) { return detail::CheckResult(a * b, a, b); }

inline Extended Div(Extended a, Extended b) {
  if (b == 0 && a != 0 && std::isfinite(a)) RaiseZeroDivide();
  return detail::CheckResult(a / b, a, b);
}

inline Extended Sqrt(Extended x) {
  if (x < 0) RaiseInvalidOp();
  return std::sqrt(x);
}

// The cosine of an argument of magnitude 2^63 or more is taken as 0, as the x87 unit leaves
// such arguments unreduced; the cosine of an infinity is an invalid operation.
inline constexpr Extended kCosineArgumentLimit = 9223372036854775808.0L;  // 2^63

inline Extended Cos(Extended x) {
  if (std::isinf(x)) RaiseInvalidOp();
  if (std::fabs(x) >= kCosineArgumentLimit) return 0;
  return std::cos(x);
}

inline Extended ArcTan(Extended x) { return std::atan(x); }

// Rounds to double as a store does: beyond the largest double raises, tiny values become
// subnormal or zero silently, infinities are kept.
inline double StoreDouble(Extended x) {
  const double stored = static_cast<double>(x);
  if (std::isinf(stored) && std::isfinite(x)) RaiseOverflow();
  return stored;
}

}  // namespace rumbalis
