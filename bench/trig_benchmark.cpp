// Nanoseconds a call: our cosine on [0, 1.6] and arctangent on [-10, 10], beside the C
// library's cosl and atanl (x87 long double, on x86-64 only) on the same arguments.
#include <benchmark/benchmark.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <vector>

#include "core/arithmetic/arctangent.h"
#include "core/arithmetic/cosine.h"
#include "tests/core/arithmetic/x87_oracle.h"

namespace {

using rumbalis::Extended;

// The benchmarks index modulo this number, so Arguments must return exactly this many elements. As
// a power of two it makes the modulo a cheap mask inside the timed loop.
constexpr int kArguments = 4096;

// Pseudo-random arguments n 2^-24 for whole numbers n below `bound` (exact extended reals),
// with random signs when asked.
std::vector<Extended> Arguments(std::uint64_t bound, bool symmetric) {
  std::vector<Extended> arguments;
  std::uint64_t state = 12345;
  for (int i = 0; i < kArguments; ++i) {
    state = state * 6364136223846793005u + 1442695040888963407u;
    // Drops the 16 lowest bits, which have the shortest periods in this generator. `bound` must
    // not be zero.
    const std::uint64_t n = (state >> 16) % bound;
    const bool negative = symmetric && (state >> 63) != 0;
    // Zero has no leading one to normalize: countl_zero would give 64, and a shift by 64 is
    // undefined.
    if (n == 0) {
      arguments.push_back(Extended());
      continue;
    }
    const int zeros = std::countl_zero(n);
    // For n = 3 * 2^23, which stands for 1.5, zeros is 39 and the exponent 63 - 39 - 24 = 0; n <<
    // 39 then has its leading one at bit 63.
    const int exponent = 63 - zeros - 24;  // n 2^-24 = (n << zeros) 2^(exponent - 63)
    arguments.push_back(Extended::FromBits(
        negative, static_cast<std::uint16_t>(exponent + Extended::kExponentBias), n << zeros));
  }
  return arguments;
}

const std::vector<Extended>& CosineArguments() {  // [0, 1.6)
  // 1.6 * 2^24 in whole numbers: 268435456 / 10 = 26843545, so the largest argument lies just
  // below 1.6.
  static const std::vector<Extended> a = Arguments(std::uint64_t{16} * (1 << 24) / 10, false);
  return a;
}
const std::vector<Extended>& ArcTanArguments() {  // (-10, 10)
  static const std::vector<Extended> a = Arguments(std::uint64_t{10} << 24, true);
  return a;
}

#if defined(__x86_64__)
using rumbalis::testing_support::ToLongDouble;

// Called before the timing loops, so the conversion is not measured.
std::vector<long double> AsLongDouble(const std::vector<Extended>& arguments) {
  std::vector<long double> v;
  for (Extended x : arguments) v.push_back(ToLongDouble(x));
  return v;
}
#endif

// One iteration is one call, so the library's own time column is the time per call, including the
// small cost of the index and the load.
void BM_Cos(benchmark::State& state) {
  const auto& arguments = CosineArguments();
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(rumbalis::Cos(arguments[i++ % kArguments]));
  }
}
BENCHMARK(BM_Cos);

void BM_ArcTan(benchmark::State& state) {
  const auto& arguments = ArcTanArguments();
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(rumbalis::ArcTan(arguments[i++ % kArguments]));
  }
}
BENCHMARK(BM_ArcTan);

#if defined(__x86_64__)
void BM_LibmCosl(benchmark::State& state) {
  const auto arguments = AsLongDouble(CosineArguments());
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(cosl(arguments[i++ % kArguments]));
  }
}
BENCHMARK(BM_LibmCosl);

void BM_LibmAtanl(benchmark::State& state) {
  const auto arguments = AsLongDouble(ArcTanArguments());
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(atanl(arguments[i++ % kArguments]));
  }
}
BENCHMARK(BM_LibmAtanl);
#endif

}  // namespace

BENCHMARK_MAIN();
