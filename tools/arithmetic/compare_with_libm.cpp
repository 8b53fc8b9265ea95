// x86-64 only: the C library's cosl and atanl (x87 long double) beside ours, both against
// GNU MPFR, on 20,000 random arguments each: cosine in [2^-8, 2), once uniform in value and
// once with a uniform exponent (every binade equally often) and a uniform significand;
// arctangent with a uniform exponent from 2^-20 to 2^20 and a uniform significand.
//   compare_with_libm [COUNT [SEED]]
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "core/arithmetic/arctangent.h"
#include "core/arithmetic/cosine.h"
#include "tests/core/arithmetic/mpfr_reference.h"
#include "tests/core/arithmetic/x87_oracle.h"

namespace {

using rumbalis::Extended;
using rumbalis::reference::RandomExtended;
using rumbalis::reference::ToHex;

using rumbalis::testing_support::FromLongDouble;
using rumbalis::testing_support::ToLongDouble;

// The exact value of f(x) to 100 significant bits, in hex and decimal.
void PrintExact(Extended x, int (*f)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t)) {
  mpfr_t a, y;
  mpfr_init2(a, 64);
  mpfr_init2(y, 100);
  rumbalis::reference::ToMpfr(x, a);
  f(y, a, MPFR_RNDN);
  mpfr_printf("      exact value %Ra = %.32Rg\n", y, y);
  mpfr_clears(a, y, static_cast<mpfr_ptr>(nullptr));
}

void Compare(const char* name, int count, std::uint64_t seed, bool cosine, bool uniform_value) {
  RandomExtended random(seed);
  const Extended low = rumbalis::reference::ParseHexOrDie(cosine ? "0x1p-8" : "0x1p-20");
  const Extended high = rumbalis::reference::ParseHexOrDie(cosine ? "2" : "0x1p20");
  int libm_wrong = 0, ours_wrong = 0, libm_differs_from_ours = 0, shown = 0;
  for (int i = 0; i < count; ++i) {
    const Extended x = !uniform_value ? random.LogUniform(cosine ? -8 : -20, cosine ? 1 : 20)
                                      : random.Between(low, high);
    const Extended want = cosine ? rumbalis::reference::Cos(x) : rumbalis::reference::ArcTan(x);
    const Extended ours = cosine ? rumbalis::Cos(x) : rumbalis::ArcTan(x);
    const Extended libm = FromLongDouble(cosine ? cosl(ToLongDouble(x)) : atanl(ToLongDouble(x)));
    const bool libm_ok = rumbalis::reference::SameResult(libm, want);
    libm_wrong += libm_ok ? 0 : 1;
    ours_wrong += rumbalis::reference::SameResult(ours, want) ? 0 : 1;
    libm_differs_from_ours += rumbalis::reference::SameResult(libm, ours) ? 0 : 1;
    if (!libm_ok && shown < 5) {
      ++shown;
      std::printf("  %s(%s): C library %s, correctly rounded (MPFR and ours) %s\n", name,
                  ToHex(x).c_str(), ToHex(libm).c_str(), ToHex(want).c_str());
      PrintExact(x, cosine ? mpfr_cos : mpfr_atan);
    }
  }
  std::printf(
      "%s, %s: %d arguments; C library differs from MPFR %d times, from ours %d times; "
      "ours differs from MPFR %d times\n",
      name, uniform_value ? "uniform in value" : "uniform exponent", count, libm_wrong,
      libm_differs_from_ours, ours_wrong);
}

}  // namespace

int main(int argc, char** argv) {
  const int count = argc > 1 ? std::atoi(argv[1]) : 20000;
  const std::uint64_t seed = argc > 2 ? std::strtoull(argv[2], nullptr, 0) : 1;
  Compare("cosl", count, seed, true, true);
  Compare("cosl", count, seed + 2, true, false);
  Compare("atanl", count, seed + 1, false, false);
  return 0;
}
