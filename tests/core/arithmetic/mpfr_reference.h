// GNU MPFR as the independent reference of the cosine and arctangent tests and tools:
// exact conversions between Extended and MPFR through the fields (no long double, so the
// checks run on any processor), and correctly rounded results in the extended format.
#pragma once

// MPFR declares its intmax_t conversions only after <cstdint> and on request.
#include <cstdint>
#define MPFR_USE_INTMAX_T 1
#include <mpfr.h>

#include <string>

#include "core/arithmetic/extended_real.h"

namespace rumbalis::reference {

// x exactly, into v of at least 64 bits (NaNs become MPFR's NaN).
void ToMpfr(Extended x, mpfr_ptr v);

// v, a number already of at most 64 significant bits within the extended range (subnormals
// included, as mpfr_subnormalize leaves them), exactly as an Extended; a NaN gives the
// default NaN.
Extended FromMpfr(mpfr_srcptr v);

// cos(x) and atan(x) by mpfr_cos and mpfr_atan at 64 bits, to nearest, in the exponent range
// of the extended format with its subnormals.
Extended Cos(Extended x);
Extended ArcTan(Extended x);

// Bitwise equality, except that any two NaNs compare equal.
bool SameResult(Extended a, Extended b);

// "0x1.921fb54442d1846ap+1"-style text (exact), and its parser (which also takes
// "-0x...", "inf", "nan"); the parser returns false on text it cannot read exactly.
std::string ToHex(Extended x);
bool ParseHex(const std::string& text, Extended* x);
Extended ParseHexOrDie(const std::string& text);  // for literals in tests and tools

// The extended real nearest to a number written in decimal ("0.149999999999999999", "1e4000"),
// ties to even, subnormals and infinities included: for constants in tests.
Extended Nearest(const std::string& decimal);

// Random extended reals, deterministic for a seed.
class RandomExtended {
 public:
  explicit RandomExtended(std::uint64_t seed) : state_(seed) {}
  std::uint64_t NextWord();
  // A finite value, uniform in sign, biased exponent in [low, high] and significand.
  Extended WithExponentIn(int low_biased, int high_biased);
  // A value uniform in [low, high) scaled: low + (high - low) u, u uniform, rounded down to
  // 64 bits (low, high given as Extended, both finite, low < high, same sign).
  Extended Between(Extended low, Extended high);
  // A positive value with a uniform unbiased exponent in [low_log2, high_log2) and a uniform
  // significand: every binade between 2^low_log2 and 2^high_log2 equally often.
  Extended LogUniform(int low_log2, int high_log2);

 private:
  std::uint64_t state_;
};

}  // namespace rumbalis::reference
