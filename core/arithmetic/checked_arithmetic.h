// Extended-precision operations that raise the EMathError kinds at the operation that produces
// the condition. Every check follows from the result and the operands (a NaN from numbers, an
// infinity from finite operands), so no status flag is read. Underflow and inexact results
// stay silent.
#pragma once

#include <cmath>

#include "core/arithmetic/arctangent.h"
#include "core/arithmetic/cosine.h"
#include "core/arithmetic/extended_real.h"
#include "core/arithmetic/math_error.h"

namespace rumbalis {

namespace detail {
inline Extended CheckResult(Extended result, Extended a, Extended b) {
  if (IsNaN(result)) RaiseInvalidOp();
  if (IsInf(result) && IsFinite(a) && IsFinite(b)) RaiseOverflow();
  return result;
}
}  // namespace detail

inline Extended Add(Extended a, Extended b) {
  return detail::CheckResult(a + b, a, b);
}
inline Extended Sub(Extended a, Extended b) {
  return detail::CheckResult(a - b, a, b);
}
inline Extended Mul(Extended a, Extended b) {
  return detail::CheckResult(a * b, a, b);
}

inline Extended Div(Extended a, Extended b) {
  if (IsZero(b) && !IsZero(a) && IsFinite(a)) RaiseZeroDivide();
  return detail::CheckResult(a / b, a, b);
}

// The square root and the cosine with their checks (the unchecked ones are Sqrt and Cos).
inline Extended CheckedSqrt(Extended x) {
  if (x < 0) RaiseInvalidOp();
  return Sqrt(x);
}

// The cosine of an argument of magnitude 2^63 or more is taken as 0; the cosine of an infinity
// is an invalid operation.
inline Extended CheckedCos(Extended x) {
  if (IsInf(x)) RaiseInvalidOp();
  return Cos(x);
}

// The arctangent needs no check: its result is finite for every number.

// Rounds to double as a store does: beyond the largest double raises, tiny values become
// subnormal or zero silently, infinities are kept.
inline double StoreDouble(Extended x) {
  const double stored = static_cast<double>(x);
  if (std::isinf(stored) && IsFinite(x)) RaiseOverflow();
  return stored;
}

}  // namespace rumbalis
