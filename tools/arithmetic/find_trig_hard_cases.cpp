// Finds arguments whose cosine or arctangent lies near a rounding midpoint of the extended
// format, with GNU MPFR at 320 bits, and prints them as the tests' data lines:
//   <argument> <correctly rounded result> <identical bits after the rounding bit>
//
//   find_trig_hard_cases cos-near-one COUNT SEED    x = RN(acos(m)) for midpoints m near +-1
//   find_trig_hard_cases atan-near-half-pi COUNT SEED   x = RN(tan(m)) for midpoints m below pi/2
//   find_trig_hard_cases cos-random COUNT SEED KEEP LOW HIGH    best KEEP of COUNT random x
//   find_trig_hard_cases atan-random COUNT SEED KEEP LOW HIGH   (LOW, HIGH: hex bounds)
//
// Inverting the function at a midpoint m gives an argument whose result misses m only by
// the argument's rounding times the derivative; where the derivative is small against the
// result's ulp (cos near +-1, atan near pi/2) that is many bits below the rounding bit.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "tests/core/arithmetic/mpfr_reference.h"

namespace {

using rumbalis::Extended;
using rumbalis::reference::FromMpfr;
using rumbalis::reference::ParseHexOrDie;
using rumbalis::reference::RandomExtended;
using rumbalis::reference::ToHex;
using rumbalis::reference::ToMpfr;

constexpr int kPrecision = 320;

struct HardCase {
  Extended X;
  int IdenticalBits = 0;
};

// The number of bits after the rounding bit of f(x) that equal each other (the rounding bit
// and those after it read 1000... or 0111...), and so how close f(x) comes to a midpoint.
int IdenticalBitsAfterRoundingBit(Extended x, int (*f)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t)) {
  mpfr_t a, y;
  mpfr_init2(a, 64);
  mpfr_init2(y, kPrecision);
  ToMpfr(x, a);
  f(y, a, MPFR_RNDN);
  mpfr_abs(y, y, MPFR_RNDN);
  // Significand units: y * 2^(64 - exp) has 64 integer bits; its fraction against 1/2.
  mpfr_mul_2si(y, y, 64 - mpfr_get_exp(y), MPFR_RNDN);
  mpfr_frac(y, y, MPFR_RNDN);
  mpfr_sub_d(y, y, 0.5, MPFR_RNDN);
  int bits = 0;
  if (mpfr_zero_p(y)) {
    bits = kPrecision;
  } else {
    // |tail - 1/2| < 2^-(k + 1) means the k bits after the rounding bit agree; MPFR's
    // exponent e has |tail - 1/2| in [2^(e - 1), 2^e).
    bits = static_cast<int>(-mpfr_get_exp(y)) - 1;
  }
  mpfr_clears(a, y, static_cast<mpfr_ptr>(nullptr));
  return bits;
}

void Print(const HardCase& c, Extended (*reference)(Extended)) {
  std::printf("%s %s %d\n", ToHex(c.X).c_str(), ToHex(reference(c.X)).c_str(), c.IdenticalBits);
}

// RN(g(m)) for the midpoint m = (significand + 1/2) 2^(exponent - 63), with g the inverse.
Extended InverseAtMidpoint(std::uint64_t significand, int exponent, bool negative,
                           int (*inverse)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t)) {
  mpfr_t m, x;
  mpfr_init2(m, 80);
  mpfr_init2(x, 64);
  mpfr_set_uj_2exp(m, significand, exponent - 63, MPFR_RNDN);
  mpfr_t half;
  mpfr_init2(half, 80);
  mpfr_set_ui_2exp(half, 1, exponent - 64, MPFR_RNDN);
  mpfr_add(m, m, half, MPFR_RNDN);  // exact
  if (negative) mpfr_neg(m, m, MPFR_RNDN);
  mpfr_t wide;
  mpfr_init2(wide, kPrecision);
  inverse(wide, m, MPFR_RNDN);
  mpfr_set(x, wide, MPFR_RNDN);
  const Extended result = FromMpfr(x);
  mpfr_clears(m, x, half, wide, static_cast<mpfr_ptr>(nullptr));
  return result;
}

// Midpoint significands: the first few next to the end of the range, then spread out.
std::uint64_t MidpointOffset(int i, RandomExtended& random) {
  if (i < 64) return static_cast<std::uint64_t>(i);
  const int bits = 7 + static_cast<int>(random.NextWord() % 44);  // offsets up to 2^50
  return random.NextWord() & ((std::uint64_t{1} << bits) - 1);
}

void NearInverse(int count, std::uint64_t seed, bool cosine) {
  RandomExtended random(seed);
  for (int i = 0; i < count; ++i) {
    const std::uint64_t offset = MidpointOffset(i, random);
    Extended x;
    if (cosine) {
      // Midpoints just inside +-1 (significands 2^64 - 1 - offset in [1/2, 1)), alternately.
      const bool negative = (i % 2) != 0;
      x = InverseAtMidpoint(~std::uint64_t{0} - offset, -1, negative, mpfr_acos);
    } else {
      x = InverseAtMidpoint(0xC90FDAA22168C234 - offset, 0, false, mpfr_tan);
    }
    if (x.BiasedExponent() == 0 || (x.Significand() >> 63) == 0) continue;
    HardCase c{x, IdenticalBitsAfterRoundingBit(x, cosine ? mpfr_cos : mpfr_atan)};
    Print(c, cosine ? rumbalis::reference::Cos : rumbalis::reference::ArcTan);
  }
}

void RandomSearch(int count, std::uint64_t seed, int keep, Extended low, Extended high,
                  bool cosine) {
  RandomExtended random(seed);
  std::vector<HardCase> best;
  for (int i = 0; i < count; ++i) {
    const Extended x = random.Between(low, high);
    const int bits = IdenticalBitsAfterRoundingBit(x, cosine ? mpfr_cos : mpfr_atan);
    if (static_cast<int>(best.size()) < keep || bits > best.back().IdenticalBits) {
      best.push_back({x, bits});
      std::sort(best.begin(), best.end(), [](const HardCase& a, const HardCase& b) {
        return a.IdenticalBits > b.IdenticalBits;
      });
      if (static_cast<int>(best.size()) > keep) best.pop_back();
    }
  }
  for (const HardCase& c : best) {
    Print(c, cosine ? rumbalis::reference::Cos : rumbalis::reference::ArcTan);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: %s MODE COUNT SEED [KEEP LOW HIGH]\n", argv[0]);
    return 2;
  }
  const std::string mode = argv[1];
  const int count = std::atoi(argv[2]);
  const std::uint64_t seed = std::strtoull(argv[3], nullptr, 0);
  if (mode == "cos-near-one") {
    NearInverse(count, seed, true);
  } else if (mode == "atan-near-half-pi") {
    NearInverse(count, seed, false);
  } else if ((mode == "cos-random" || mode == "atan-random") && argc == 7) {
    RandomSearch(count, seed, std::atoi(argv[4]), ParseHexOrDie(argv[5]), ParseHexOrDie(argv[6]),
                 mode == "cos-random");
  } else {
    std::fprintf(stderr, "unknown mode or missing arguments: %s\n", mode.c_str());
    return 2;
  }
  return 0;
}
