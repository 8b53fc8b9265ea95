#include "core/arithmetic/float_environment.h"

#include <cfenv>
#include <cstdint>

namespace rumbalis {
namespace {

#if defined(__x86_64__) || defined(__i386__)
// SSE: every exception masked, round to nearest, no flush-to-zero or denormals-are-zero.
constexpr std::uint32_t kMxcsr = 0x1F80;

std::uint32_t ReadMxcsr() {
  std::uint32_t word;
  asm volatile("stmxcsr %0" : "=m"(word));
  return word & ~std::uint32_t{0x3F};  // without the sticky status flags
}

bool ProcessorSettingsInForce() {
  return ReadMxcsr() == kMxcsr;
}

void PutProcessorSettingsInForce() {
  const std::uint32_t mxcsr = kMxcsr;
  asm volatile("ldmxcsr %0" : : "m"(mxcsr));
}
#elif defined(__aarch64__)
// FPCR: round to nearest, no trapped exceptions, no flush-to-zero, IEEE NaNs.
std::uint64_t ReadFpcr() {
  std::uint64_t word;
  asm volatile("mrs %0, fpcr" : "=r"(word));
  return word;
}

bool ProcessorSettingsInForce() {
  return ReadFpcr() == 0;
}

void PutProcessorSettingsInForce() {
  const std::uint64_t fpcr = 0;
  asm volatile("msr fpcr, %0" : : "r"(fpcr));
}
#else
bool ProcessorSettingsInForce() {
  return true;
}
void PutProcessorSettingsInForce() {}
#endif

}  // namespace

void PutFloatingPointEnvironmentInForce() {
  std::feclearexcept(FE_ALL_EXCEPT);
  std::fesetround(FE_TONEAREST);
  PutProcessorSettingsInForce();
}

bool FloatingPointEnvironmentInForce() {
  return std::fegetround() == FE_TONEAREST && ProcessorSettingsInForce();
}

}  // namespace rumbalis
