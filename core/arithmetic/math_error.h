// The errors of failed floating-point arithmetic, each kind with its fixed message.
#pragma once

#include <stdexcept>

namespace rumbalis {

class EMathError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class EInvalidOp : public EMathError {
 public:
  EInvalidOp() : EMathError("Invalid floating point operation") {}
};

class EZeroDivide : public EMathError {
 public:
  EZeroDivide() : EMathError("Floating point division by zero") {}
};

class EOverflow : public EMathError {
 public:
  EOverflow() : EMathError("Floating point overflow") {}
};

// Each puts the floating-point environment back to its settings, then throws.
[[noreturn]] void RaiseInvalidOp();
[[noreturn]] void RaiseZeroDivide();
[[noreturn]] void RaiseOverflow();

}  // namespace rumbalis
