/*
 * Each raise function puts the floating-point environment in force before throwing, so that
 * handlers run under those settings.
 */
#include "math_error.h"

#include "float_environment.h"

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
  PutFloatingPointEnvironmentInForce();
  throw EOverflow();
}

}  // namespace rumbalis
