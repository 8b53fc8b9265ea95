// Extended against the x87 unit's long double: time per operation on independent operands
// (throughput), and the marker loop start + h * delta / n for both coordinates.

#include <benchmark/benchmark.h>

#include <array>
#include <cstddef>
#include <cstdint>

#include "core/arithmetic/extended_real.h"

#if defined(__x86_64__)
// The long double half contains an x87 instruction in inline assembly, so it is compiled only
// where this is 1. Elsewhere the Extended benchmarks build and run alone.
#define RUMBALIS_BENCH_X87 1
#else
#define RUMBALIS_BENCH_X87 0
#endif

namespace rumbalis {
namespace {

constexpr std::size_t kOperands = 1024;

// Reproducible operands: normal numbers of moderate size, so that no result under- or
// overflows, neither here nor on the x87 unit (whose slow paths would distort the figures).
struct Operands {
  std::array<Extended, kOperands> A;
  // Also the divisors, so no element may be zero. The top significand bit set in TheOperands sees
  // to that.
  std::array<Extended, kOperands> B;
  std::array<double, kOperands> Doubles;
  std::array<std::int64_t, kOperands> Integers;
};

// The static is filled once, on the first call. The benchmarks call this ahead of their timing
// loop, which keeps the generation out of the figures.
const Operands& TheOperands() {
  static const Operands operands = [] {
    Operands o;
    std::uint64_t state = 12345;
    auto next = [&state] {
      // A linear congruential step; the unsigned product wraps modulo 2^64, as intended.
      state = state * 6364136223846793005 + 1442695040888963407;
      // The low bits of such a generator repeat after short periods (the lowest merely
      // alternates), yet the callers use `& 1` and `% 60`. Folding the high bits down makes the
      // low ones usable.
      return state ^ (state >> 29);
    };
    for (std::size_t i = 0; i < kOperands; ++i) {
      // The biased exponent runs from 16353 to 16412, that is 2^-30 to 2^29 once the bias 16383 is
      // taken off. Magnitudes therefore stay below 2^30, and products and quotients between about
      // 2^-60 and 2^60. The forced bit 63 is the explicit leading one that a normal number of this
      // format must have.
      o.A[i] = Extended::FromBits(next() & 1, static_cast<std::uint16_t>(16383 - 30 + next() % 60),
                                  next() | (std::uint64_t{1} << 63));
      o.B[i] = Extended::FromBits(next() & 1, static_cast<std::uint16_t>(16383 - 30 + next() % 60),
                                  next() | (std::uint64_t{1} << 63));
      // Rounds the 64-bit significand to the 53 bits of a double; the exponent range chosen above
      // fits a double easily.
      o.Doubles[i] = static_cast<double>(o.A[i]);
      // A shift of 0 to 63 places spreads the integers over all bit lengths instead of leaving
      // nearly all of them near 2^63. A negative value arises only from a shift of 0 with the top
      // bit set.
      o.Integers[i] = static_cast<std::int64_t>(next() >> (next() % 64));
    }
    return o;
  }();
  return operands;
}

// Reports the CPU time per single operation under `name` (printed with an SI prefix: "3.2n"
// is 3.2 ns).
void CountOperations(benchmark::State& state, std::size_t per_iteration, const char* name) {
  // kIsRate divides the count by the CPU time and kInvert turns that into time per operation:
  // 1,000,000 iterations of 1024 operations in 3.2768 s give 3.2 ns. Call this after the timing
  // loop, when iterations() is the final count.
  state.counters[name] = benchmark::Counter(
      static_cast<double>(per_iteration) * static_cast<double>(state.iterations()),
      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// No result feeds the next operation, so the processor may overlap them. DoNotOptimize keeps each
// result alive; without it the compiler could drop the whole loop. Taking the operation as a
// template parameter lets the lambda be inlined.
template <typename Operation>
void RunBinary(benchmark::State& state, Operation operation) {
  const Operands& o = TheOperands();
  for (auto _ : state) {
    for (std::size_t i = 0; i < kOperands; ++i) benchmark::DoNotOptimize(operation(o.A[i], o.B[i]));
  }
  CountOperations(state, kOperands, "time_per_op");
}

void BM_Extended_Add(benchmark::State& state) {
  RunBinary(state, [](Extended a, Extended b) { return a + b; });
}
void BM_Extended_Subtract(benchmark::State& state) {
  RunBinary(state, [](Extended a, Extended b) { return a - b; });
}
void BM_Extended_Multiply(benchmark::State& state) {
  RunBinary(state, [](Extended a, Extended b) { return a * b; });
}
void BM_Extended_Divide(benchmark::State& state) {
  RunBinary(state, [](Extended a, Extended b) { return a / b; });
}
void BM_Extended_Less(benchmark::State& state) {
  RunBinary(state, [](Extended a, Extended b) { return a < b; });
}
void BM_Extended_DivisorDivide(benchmark::State& state) {
  const Operands& o = TheOperands();
  // Built outside the timed loop, so the figure covers Divide alone, with one fixed divisor for
  // every dividend. Compare BM_Extended_Divide, where the divisor changes each time.
  const ExtendedDivisor divisor(o.B[0]);
  for (auto _ : state) {
    for (std::size_t i = 0; i < kOperands; ++i) benchmark::DoNotOptimize(divisor.Divide(o.A[i]));
  }
  CountOperations(state, kOperands, "time_per_op");
}
void BM_Extended_Sqrt(benchmark::State& state) {
  const Operands& o = TheOperands();
  for (auto _ : state) {
    // A has random signs, so Abs is needed to keep the arguments positive; its cost is part of the
    // figure, as the sign change is in BM_LongDouble_Sqrt.
    for (std::size_t i = 0; i < kOperands; ++i) benchmark::DoNotOptimize(Sqrt(Abs(o.A[i])));
  }
  CountOperations(state, kOperands, "time_per_op");
}
void BM_Extended_ToDouble(benchmark::State& state) {
  const Operands& o = TheOperands();
  for (auto _ : state) {
    for (std::size_t i = 0; i < kOperands; ++i) {
      benchmark::DoNotOptimize(static_cast<double>(o.A[i]));
    }
  }
  CountOperations(state, kOperands, "time_per_op");
}
void BM_Extended_FromDouble(benchmark::State& state) {
  const Operands& o = TheOperands();
  for (auto _ : state) {
    for (std::size_t i = 0; i < kOperands; ++i) benchmark::DoNotOptimize(Extended(o.Doubles[i]));
  }
  CountOperations(state, kOperands, "time_per_op");
}
void BM_Extended_FromInt64(benchmark::State& state) {
  const Operands& o = TheOperands();
  for (auto _ : state) {
    for (std::size_t i = 0; i < kOperands; ++i) benchmark::DoNotOptimize(Extended(o.Integers[i]));
  }
  CountOperations(state, kOperands, "time_per_op");
}

BENCHMARK(BM_Extended_Add);
BENCHMARK(BM_Extended_Subtract);
BENCHMARK(BM_Extended_Multiply);
BENCHMARK(BM_Extended_Divide);
BENCHMARK(BM_Extended_DivisorDivide);
BENCHMARK(BM_Extended_Sqrt);
BENCHMARK(BM_Extended_Less);
BENCHMARK(BM_Extended_ToDouble);
BENCHMARK(BM_Extended_FromDouble);
BENCHMARK(BM_Extended_FromInt64);

// The marker loop: for h = 1..n, each coordinate is start + h * delta / n, worked in Extended
// and rounded to double. The segment and n are hidden from the optimizer, as they would come
// from the user, and n is no power of two (a division by one is exact and the compiler would
// make it a multiplication).
struct Segment {
  double StartX = 12.5, start_y = -3.25;
  // Neither quotient nor decimal is exact in binary, so the deltas have full significands rather
  // than a few leading bits.
  double DeltaX = 1000.0 / 3, delta_y = -0.1;
  std::int64_t Markers = 100003;
};

Segment TheSegment() {
  Segment s;
  // Given a variable it may modify, DoNotOptimize makes the compiler assume that every field has
  // changed, so the initial values above cannot be folded into the loops.
  benchmark::DoNotOptimize(s);
  return s;
}

void BM_MarkerLoop_Extended(benchmark::State& state) {
  const Segment s = TheSegment();
  for (auto _ : state) {
    // Made inside the timed loop, unlike in BM_Extended_DivisorDivide: a real calculation prepares
    // its divisor once per segment, and here that cost is spread over the markers.
    const ExtendedDivisor n{Extended(s.Markers)};
    const Extended start_x = s.StartX, start_y = s.start_y;
    const Extended delta_x = s.DeltaX, delta_y = s.delta_y;
    for (std::int64_t h = 1; h <= s.Markers; ++h) {
      const Extended eh = h;
      // Each marker is worked from h afresh, so no rounding error builds up along the segment. At
      // h = n = 100003 the quotient is about delta, giving x near 12.5 + 333.33 = 345.83 and y
      // near -3.35.
      benchmark::DoNotOptimize(static_cast<double>(n.Divide(eh * delta_x) + start_x));
      benchmark::DoNotOptimize(static_cast<double>(n.Divide(eh * delta_y) + start_y));
    }
  }
  // One iteration is a pass over all markers, so the time per marker covers both coordinates.
  CountOperations(state, static_cast<std::size_t>(s.Markers), "time_per_marker");
}
BENCHMARK(BM_MarkerLoop_Extended);

#if RUMBALIS_BENCH_X87

struct LongDoubleOperands {
  std::array<long double, kOperands> A;
  std::array<long double, kOperands> B;
};

const LongDoubleOperands& TheLongDoubleOperands() {
  static const LongDoubleOperands operands = [] {
    LongDoubleOperands o;
    const Operands& e = TheOperands();
    for (std::size_t i = 0; i < kOperands; ++i) {
      // Going through double rounds away the low 11 of the 64 significand bits, so these operands
      // are close to those of the Extended runs but not bit for bit the same.
      o.A[i] = static_cast<long double>(static_cast<double>(e.A[i]));
      o.B[i] = static_cast<long double>(static_cast<double>(e.B[i]));
    }
    return o;
  }();
  return operands;
}

// Same loop and same counter as RunBinary, so that the figures can be set side by side.
template <typename Operation>
void RunLongDouble(benchmark::State& state, Operation operation) {
  const LongDoubleOperands& o = TheLongDoubleOperands();
  for (auto _ : state) {
    for (std::size_t i = 0; i < kOperands; ++i) benchmark::DoNotOptimize(operation(o.A[i], o.B[i]));
  }
  CountOperations(state, kOperands, "time_per_op");
}

void BM_LongDouble_Add(benchmark::State& state) {
  RunLongDouble(state, [](long double a, long double b) { return a + b; });
}
void BM_LongDouble_Subtract(benchmark::State& state) {
  RunLongDouble(state, [](long double a, long double b) { return a - b; });
}
void BM_LongDouble_Multiply(benchmark::State& state) {
  RunLongDouble(state, [](long double a, long double b) { return a * b; });
}
void BM_LongDouble_Divide(benchmark::State& state) {
  RunLongDouble(state, [](long double a, long double b) { return a / b; });
}
void BM_LongDouble_Less(benchmark::State& state) {
  RunLongDouble(state, [](long double a, long double b) { return a < b; });
}
void BM_LongDouble_Sqrt(benchmark::State& state) {
  // The runner passes two operands; the second goes unused here and in BM_LongDouble_ToDouble.
  RunLongDouble(state, [](long double a, long double) {
    long double x = a < 0 ? -a : a;
    // "+t" ties x to the top of the x87 stack as both input and output, which is where fsqrt reads
    // and writes. This times the bare instruction, with no library call around it.
    asm("fsqrt" : "+t"(x));
    return x;
  });
}
void BM_LongDouble_ToDouble(benchmark::State& state) {
  RunLongDouble(state, [](long double a, long double) { return static_cast<double>(a); });
}
void BM_LongDouble_FromDouble(benchmark::State& state) {
  const Operands& o = TheOperands();
  for (auto _ : state) {
    for (std::size_t i = 0; i < kOperands; ++i) {
      benchmark::DoNotOptimize(static_cast<long double>(o.Doubles[i]));
    }
  }
  CountOperations(state, kOperands, "time_per_op");
}
void BM_LongDouble_FromInt64(benchmark::State& state) {
  const Operands& o = TheOperands();
  for (auto _ : state) {
    for (std::size_t i = 0; i < kOperands; ++i) {
      benchmark::DoNotOptimize(static_cast<long double>(o.Integers[i]));
    }
  }
  CountOperations(state, kOperands, "time_per_op");
}

BENCHMARK(BM_LongDouble_Add);
BENCHMARK(BM_LongDouble_Subtract);
BENCHMARK(BM_LongDouble_Multiply);
BENCHMARK(BM_LongDouble_Divide);
BENCHMARK(BM_LongDouble_Sqrt);
BENCHMARK(BM_LongDouble_Less);
BENCHMARK(BM_LongDouble_ToDouble);
BENCHMARK(BM_LongDouble_FromDouble);
BENCHMARK(BM_LongDouble_FromInt64);

void BM_MarkerLoop_LongDouble(benchmark::State& state) {
  const Segment s = TheSegment();
  for (auto _ : state) {
    // A plain long double: the loop below pays for two full divisions per marker, where the
    // Extended loop uses its prepared divisor.
    const long double n = static_cast<long double>(s.Markers);
    for (std::int64_t h = 1; h <= s.Markers; ++h) {
      const long double lh = h;
      // Since lh is long double, the double operands are widened and the whole expression is
      // worked in long double, left to right: product, quotient, sum. Only the cast rounds to
      // double.
      benchmark::DoNotOptimize(static_cast<double>(lh * s.DeltaX / n + s.StartX));
      benchmark::DoNotOptimize(static_cast<double>(lh * s.delta_y / n + s.start_y));
    }
  }
  CountOperations(state, static_cast<std::size_t>(s.Markers), "time_per_marker");
}
BENCHMARK(BM_MarkerLoop_LongDouble);

#endif  // RUMBALIS_BENCH_X87

}  // namespace
}  // namespace rumbalis

// Defines main, which runs the benchmarks registered above.
BENCHMARK_MAIN();
