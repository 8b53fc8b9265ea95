#include "core/arithmetic/float_environment.h"

#include <cfenv>
#include <cstdint>

namespace rumbalis {
namespace {

// x87 control word: every exception masked (0x3F), 64-bit significand (bits 8-9 = 11),
// round to nearest (bits 10-11 = 00).
constexpr std::uint16_t kX87ControlWord = 0x037F;
// SSE: every exception masked, round to nearest, no flush-to-zero or denormals-are-zero.
constexpr std::uint32_t kMxcsr = 0x1F80;

std::uint16_t ReadX87ControlWord() {
  std::uint16_t word;
  asm volatile("fnstcw %0" : "=m"(word));
  return word;
}

std::uint32_t ReadMxcsr() {
  std::uint32_t word;
  asm volatile("stmxcsr %0" : "=m"(word));
  return word & ~std::uint32_t{0x3F};  // without the sticky status flags
}

}  // namespace

void PutFloatingPointEnvironmentInForce() {
  std::feclearexcept(FE_ALL_EXCEPT);
  const std::uint16_t control = kX87ControlWord;
  asm volatile("fldcw %0" : : "m"(control));
  const std::uint32_t mxcsr = kMxcsr;
  asm volatile("ldmxcsr %0" : : "m"(mxcsr));
}

bool FloatingPointEnvironmentInForce() {
  return (ReadX87ControlWord() & 0x0F3F) == (kX87ControlWord & 0x0F3F) && ReadMxcsr() == kMxcsr;
}

}  // namespace rumbalis
