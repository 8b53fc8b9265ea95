// Square root.

#include <array>

#include "core/arithmetic/extended/extended_internal.h"

namespace rumbalis {
namespace {

using namespace extended_internal;  // NOLINT(google-build-using-namespace): this file's helpers

constexpr std::uint64_t IntegerSquareRoot(std::uint64_t n) {
  std::uint64_t root = 0;
  for (std::uint64_t bit = std::uint64_t{1} << 62; bit != 0; bit >>= 2) {
    if (n >= root + bit) {
      n -= root + bit;
      root = (root >> 1) + bit;
    } else {
      root >>= 1;
    }
  }
  return root;
}

// 2^16 / sqrt(x) at the middle of each interval x = i/256 .. (i+1)/256 for i = 256..1023,
// i.e. sqrt(2^41 / (2i + 1)): the first 10 bits of the reciprocal square root of x in [1, 4).
constexpr std::array<std::uint16_t, 768> kReciprocalRootSeeds = [] {
  std::array<std::uint16_t, 768> seeds{};
  for (std::uint64_t i = 256; i < 1024; ++i) {
    seeds[i - 256] =
        static_cast<std::uint16_t>(IntegerSquareRoot((std::uint64_t{1} << 41) / (2 * i + 1)));
  }
  return seeds;
}();

struct RootRemainder {
  std::uint64_t Root;  // floor(sqrt(m))
  Uint128 Remainder;   // m - root^2, at most 2 * root
};

// difference / (2 root) for a difference far below 2^104, with y = 2^64 / (2 root) roughly.
std::uint64_t NewtonStep(Uint128 difference, std::uint64_t y) {
  return static_cast<std::uint64_t>(MultiplyWide(static_cast<std::uint64_t>(difference >> 40), y) >>
                                    87);
}

// The integer square root of m in [2^126, 2^128).
RootRemainder SquareRoot(Uint128 m) {
  const std::uint64_t a = High64(m);  // x = a / 2^62 in [1, 4)
  // y ~ 1/sqrt(x) as y * 2^63, refined twice by Newton's step y' = y (3 - x y^2) / 2, which
  // ends at or just below 1/sqrt(x) <= 1, so y stays below 2^63.
  std::uint64_t y = std::uint64_t{kReciprocalRootSeeds[(a >> 54) - 256]} << 47;
  for (int step = 0; step < 2; ++step) {
    const std::uint64_t y_squared = High64(MultiplyWide(y, y));            // y^2 * 2^62
    const std::uint64_t x_y_squared = High64(MultiplyWide(y_squared, a));  // x y^2 * 2^60
    const std::uint64_t factor = (std::uint64_t{3} << 60) - x_y_squared;   // (3 - x y^2) * 2^60
    y = static_cast<std::uint64_t>(MultiplyWide(y, factor) >> 61);  // y (3 - x y^2) / 2 * 2^63
  }
  // sqrt(x) = x y, about 38 bits good (the truncations may leave it a little high); one step
  // of Newton's method for the root itself, root += (m - root^2) / (2 root) with 1 / (2 root)
  // taken as y / 2^64, leaves it within a unit or two.
  const Uint128 estimate = MultiplyWide(a, y) >> 62;
  std::uint64_t root = High64(estimate) != 0 ? ~std::uint64_t{0} : Low64(estimate);
  const Uint128 root_squared = MultiplyWide(root, root);
  if (root_squared <= m) {
    const std::uint64_t step = NewtonStep(m - root_squared, y);
    root += step;
    if (root < step) root = ~std::uint64_t{0};  // passed 2^64 - 1, the largest possible root
  } else {
    root -= NewtonStep(root_squared - m, y);
  }

  // Settle the last unit exactly.
  Uint128 square = MultiplyWide(root, root);
  while (square > m) {
    square = square - (Uint128(root) << 1) + 1;  // (root - 1)^2
    --root;
  }
  Uint128 remainder = m - square;
  while (remainder > (Uint128(root) << 1)) {
    remainder = remainder - (Uint128(root) << 1) - 1;  // m - (root + 1)^2
    ++root;
  }
  return {root, remainder};
}

Extended SquareRootSpecial(Extended x) {
  if (IsNaN(x)) return NaNOperandResult(x);
  if (IsZero(x) || (IsInf(x) && !x.SignBit())) return x;  // sqrt(-0) = -0
  return Extended::DefaultNaN();                          // below zero
}

}  // namespace

Extended Sqrt(Extended x) {
  if (!IsFiniteOperand(x) || IsZero(x) || x.SignBit()) [[unlikely]] {
    return SquareRootSpecial(x);
  }
  const Normalized n = Normalize(x);
  // x = (significand / 2^63) * 2^e; with m = significand * 2^63, or * 2^64 for odd e, the
  // root is sqrt(m) / 2^63 * 2^floor(e / 2).
  const std::int32_t e = n.Exponent - kBias;
  const Uint128 m = Uint128(n.Significand) << (63 + (e & 1));
  const RootRemainder r = SquareRoot(m);
  // A square root is never exactly halfway between two integers: (k + 1/2)^2 is no integer.
  std::uint64_t extra = 0;
  if (r.Remainder > Uint128(r.Root)) {
    extra = kHalf | 1;
  } else if (r.Remainder != Uint128(0)) {
    extra = 1;
  }
  return RoundPack(false, (e >> 1) + kBias, r.Root, extra);
}

}  // namespace rumbalis
