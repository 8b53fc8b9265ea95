// The long check: COUNT random arguments of each function against GNU MPFR.
//   trig_long_check COUNT SEED [cos|atan|both]
// Prints the figures and the first mismatches; exits 1 if any result differs.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/arithmetic/arctangent.h"
#include "core/arithmetic/cosine.h"
#include "tests/core/arithmetic/mpfr_reference.h"

namespace {

using rumbalis::Extended;
using rumbalis::reference::RandomExtended;
using rumbalis::reference::ToHex;

// A biased exponent e stands for magnitudes in [2^(e - kBias), 2^(e - kBias + 1)), so an upper
// bound of kBias + 1 reaches up to 4.
constexpr int kBias = Extended::kExponentBias;

// Half the arguments where each function is used most (cosine: [2^-8, 4); arctangent:
// 2^-40 .. 2^40), a quarter over the range each computes (2^-34 .. 2^63, 2^-34 .. 2^66), a
// quarter over every exponent; signs random.
Extended CosineArgument(RandomExtended& random, std::uint64_t i) {
  // The index picks the range, not a random draw, so the shares are exact: of 8 arguments, 4 come
  // from the first range and 2 from each other one.
  switch (i % 4) {
    case 0:
    case 1:
      return random.WithExponentIn(kBias - 8, kBias + 1);
    case 2:
      return random.WithExponentIn(kBias - 34, kBias + 62);
    default:
      // 0x7FFE is the largest finite exponent; 0x7FFF would bring in infinities and NaNs.
      return random.WithExponentIn(0, 0x7FFE);
  }
}

// The same split by index as for the cosine, with the ranges of the arctangent: kBias + 39 is the
// binade that ends at 2^40.
Extended ArcTanArgument(RandomExtended& random, std::uint64_t i) {
  switch (i % 4) {
    case 0:
    case 1:
      return random.WithExponentIn(kBias - 40, kBias + 39);
    case 2:
      return random.WithExponentIn(kBias - 34, kBias + 65);
    default:
      return random.WithExponentIn(0, 0x7FFE);
  }
}

// From 2^63 on, MPFR would still give the true cosine, and each such argument would count as a
// mismatch, so the expected value there is the fixed +0. The cosine's second range stops one
// binade below this, at kBias + 62.
Extended ExpectedCos(Extended x) {
  if (x.BiasedExponent() >= kBias + 63) return Extended();  // the program's +0
  return rumbalis::reference::Cos(x);
}

std::uint64_t Check(const char* name, std::uint64_t count, std::uint64_t seed,
                    Extended (*argument)(RandomExtended&, std::uint64_t),
                    Extended (*ours)(Extended), Extended (*expected)(Extended)) {
  RandomExtended random(seed);
  std::uint64_t mismatches = 0;
  const auto start = std::chrono::steady_clock::now();
  for (std::uint64_t i = 0; i < count; ++i) {
    const Extended x = argument(random, i);
    const Extended got = ours(x);
    const Extended want = expected(x);
    if (!rumbalis::reference::SameResult(got, want)) {
      // Every mismatch is counted, but from the 21st on none is printed.
      if (++mismatches <= 20) {
        std::printf("MISMATCH %s(%s) = %s, correctly rounded %s\n", name, ToHex(x).c_str(),
                    ToHex(got).c_str(), ToHex(want).c_str());
      }
    }
  }
  const double total =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("%s: %llu arguments (seed %llu), %llu mismatches, %.1f s with the references\n", name,
              static_cast<unsigned long long>(count), static_cast<unsigned long long>(seed),
              static_cast<unsigned long long>(mismatches), total);
  // Brings the cosine's figures out before the arctangent run starts, even when the output goes to
  // a file.
  std::fflush(stdout);
  return mismatches;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s COUNT SEED [cos|atan|both]\n", argv[0]);
    return 2;
  }
  // Base 0 also takes hexadecimal with 0x and octal with a leading 0: "010" means 8.
  const std::uint64_t count = std::strtoull(argv[1], nullptr, 0);
  const std::uint64_t seed = std::strtoull(argv[2], nullptr, 0);
  const std::string which = argc > 3 ? argv[3] : "both";
  std::uint64_t mismatches = 0;
  if (which == "cos" || which == "both") {
    mismatches += Check("cos", count, seed, CosineArgument, rumbalis::Cos, ExpectedCos);
  }
  if (which == "atan" || which == "both") {
    // The arctangent uses seed + 1 even when it runs alone, so a mismatch found with "both" comes
    // back with "atan" and the same COUNT and SEED.
    mismatches += Check("atan", count, seed + 1, ArcTanArgument, rumbalis::ArcTan,
                        rumbalis::reference::ArcTan);
  }
  return mismatches == 0 ? 0 : 1;
}
