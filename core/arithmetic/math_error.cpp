/*
 * Raises arithmetic errors, resetting rounding and exception masks first so that handlers
 * calculate under known settings.
 */
#include "core/arithmetic/math_error.h"

#include "core/arithmetic/float_environment.h"

namespace rumbalis {

void RaiseInvalidOp() {
  PutFloatingPointEnvironmentInForce();
  throw EInvalidOp();
}

void RaiseZeroDivide() {
  PutFloatingPointEnvironmentInForce();
  throw EZeroDivide();
}

void RaiseOverflow() {
  // Clears any sticky overflow flag too, before unwinding starts.
  PutFloatingPointEnvironmentInForce();
  throw EOverflow();
}

}  // namespace rumbalis
