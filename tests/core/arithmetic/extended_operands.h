// Random operands for checking Extended against the x87 unit: drawn to hit the hard cases
// (exact ties, subnormal inputs and results, results that round up into the smallest normal
// or into infinity, cancellation, integer values, powers of two, all-ones significands,
// zeros, infinities, NaNs and the encodings the x87 unit reads as invalid), not uniformly.
// Shared by the randomized tests and the long check in tools/.
#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <limits>
#include <utility>

#include "core/arithmetic/extended_real.h"
#include "core/arithmetic/uint128.h"

namespace rumbalis::testing_support {

// x shifted right by 0 to 64 bits (all of them: 0), which a plain shift cannot do.
inline std::uint64_t ShiftedRight(std::uint64_t x, int bits) {
  return bits >= 64 ? 0 : x >> bits;
}

// SplitMix64: fast, and the same sequence for a seed on every platform.
class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}

  std::uint64_t Next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EB;
    return z ^ (z >> 31);
  }
  // A whole number in [low, high].
  std::int64_t Between(std::int64_t low, std::int64_t high) {
    return low + static_cast<std::int64_t>(Next() % static_cast<std::uint64_t>(high - low + 1));
  }
  bool OneIn(std::uint64_t n) { return Next() % n == 0; }
  bool Coin() { return (Next() & 1) != 0; }

 private:
  std::uint64_t state_;
};

using ExtendedPair = std::pair<Extended, Extended>;

class OperandGenerator {
 public:
  static constexpr std::int64_t kBias = Extended::kExponentBias;
  static constexpr std::int64_t kTop = 0x7FFE;  // largest biased exponent of a finite number

  explicit OperandGenerator(std::uint64_t seed) : random_(seed) {}

  Random& random() { return random_; }

  // A significand with the integer bit set, from the patterns that make rounding hard.
  std::uint64_t Significand() {
    constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;
    switch (random_.Between(0, 9)) {
      case 0:
        return ~std::uint64_t{0};
      case 1:
        return kIntegerBit;
      case 2:
        return kIntegerBit | (random_.Next() >> random_.Between(1, 63));  // just above 2^63
      case 3:
        return ~(random_.Next() >> random_.Between(1, 63));  // just below 2^64
      case 4:
      case 5:
        return ShortSignificand(static_cast<int>(random_.Between(1, 64)));
      case 6: {
        // A tie or a near tie at a random bit position.
        const int position = static_cast<int>(random_.Between(0, 62));
        std::uint64_t s = (random_.Next() | kIntegerBit) & ~((std::uint64_t{2} << position) - 1);
        s |= std::uint64_t{1} << position;
        return s + static_cast<std::uint64_t>(random_.Between(-1, 1));
      }
      default:
        return random_.Next() | kIntegerBit;
    }
  }

  // An odd number of exactly `bits` bits, moved up so that its top bit is bit 63.
  std::uint64_t ShortSignificand(int bits) {
    const std::uint64_t odd =
        (random_.Next() >> (64 - bits)) | 1 | (std::uint64_t{1} << (bits - 1));
    return odd << (64 - bits);
  }

  // The number with this significand (integer bit set) and biased exponent; an exponent below
  // 1 denormalizes (shifting bits out), one above the top is clamped to the top.
  static Extended Number(bool negative, std::int64_t exponent, std::uint64_t significand) {
    exponent = std::min(exponent, kTop);
    if (exponent >= 1)
      return Extended::FromBits(negative, static_cast<std::uint16_t>(exponent), significand);
    const std::int64_t shift = 1 - exponent;
    return Extended::FromBits(negative, 0, shift >= 64 ? 0 : significand >> shift);
  }

  Extended Special() {
    const bool negative = random_.Coin();
    switch (random_.Between(0, 3)) {
      case 0:
        return Extended::FromBits(negative, 0, 0);
      case 1:
        return Extended::Infinity(negative);
      case 2:
        return NaN();
      default:
        return NonCanonical();
    }
  }

  // Quiet and signaling NaNs with few payloads, so that two NaNs often share a significand.
  Extended NaN() {
    constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;
    constexpr std::uint64_t kQuietBit = std::uint64_t{1} << 62;
    std::uint64_t payload = random_.Between(0, 3) == 0
                                ? random_.Next() >> 2
                                : static_cast<std::uint64_t>(random_.Between(0, 3));
    if (!random_.Coin()) payload |= kQuietBit;
    if (payload == 0) payload = 1;  // a zero payload without the quiet bit is infinity
    return Extended::FromBits(random_.Coin(), 0x7FFF, kIntegerBit | payload);
  }

  // Unnormals, pseudo-denormals, pseudo-infinities and pseudo-NaNs.
  Extended NonCanonical() {
    const bool negative = random_.Coin();
    const std::uint64_t low = random_.Next() >> 1;  // integer bit clear
    switch (random_.Between(0, 3)) {
      case 0:
        return Extended::FromBits(negative, static_cast<std::uint16_t>(random_.Between(1, kTop)),
                                  random_.OneIn(8) ? 0 : low);
      case 1:
        return Extended::FromBits(negative, 0, Significand());
      case 2:
        return Extended::FromBits(negative, 0x7FFF, 0);
      default:
        return Extended::FromBits(negative, 0x7FFF, low | 1);
    }
  }

  Extended Subnormal() {
    return Extended::FromBits(random_.Coin(), 0,
                              ShiftedRight(Significand(), random_.Between(1, 64)));
  }

  // Any operand, mostly finite numbers of every size.
  Extended Value() {
    const bool negative = random_.Coin();
    const auto pick = random_.Between(0, 99);
    if (pick < 8) return Special();
    if (pick < 16) return Subnormal();
    if (pick < 24)
      return Extended(static_cast<std::int64_t>(random_.Next()) >> random_.Between(0, 63));
    return Number(negative, Exponent(), Significand());
  }

  // A biased exponent from the whole range, around 1, around the bias or near the top.
  std::int64_t Exponent() {
    switch (random_.Between(0, 3)) {
      case 0:
        return random_.Between(1, 70);
      case 1:
        return kBias + random_.Between(-70, 70);
      case 2:
        return kTop - random_.Between(0, 70);
      default:
        return random_.Between(1, kTop);
    }
  }

  ExtendedPair AddOperands() {
    const auto pick = random_.Between(0, 99);
    if (pick < 20) return {Value(), Value()};
    const bool negative_a = random_.Coin();
    const bool negative_b = random_.Coin();
    const std::uint64_t significand_a = Significand();
    if (pick < 60) {
      // Exponents a small distance apart, or further.
      const std::int64_t exponent_a = Exponent();
      const std::int64_t distance =
          random_.OneIn(8) ? random_.Between(-200, 200) : random_.Between(-70, 70);
      return {Number(negative_a, exponent_a, significand_a),
              Number(negative_b, exponent_a + distance, Significand())};
    }
    if (pick < 80) {
      // Near-equal magnitudes: cancellation when the signs differ.
      const std::int64_t exponent_a = Exponent();
      const std::int64_t exponent_b = exponent_a + random_.Between(-1, 1);
      const std::uint64_t nudge = ShiftedRight(random_.Next(), random_.Between(8, 64));
      std::uint64_t significand_b = random_.Coin() ? significand_a + nudge : significand_a - nudge;
      significand_b |= std::uint64_t{1} << 63;
      return {Number(negative_a, exponent_a, significand_a),
              Number(negative_b, exponent_b, significand_b)};
    }
    if (pick < 92) {
      // Around the subnormal range: sums cross into the normals, differences fall out of them.
      return {Number(negative_a, random_.Between(-3, 3), significand_a),
              Number(negative_b, random_.Between(-3, 3), Significand())};
    }
    // Near the top: sums round up into infinity.
    return {Number(negative_a, kTop - random_.Between(0, 2),
                   ~ShiftedRight(random_.Next(), random_.Between(40, 64))),
            Number(negative_a, kTop - random_.Between(0, 70), Significand())};
  }

  ExtendedPair MultiplyOperands() {
    const auto pick = random_.Between(0, 99);
    if (pick < 25) return {Value(), Value()};
    std::int64_t result_exponent;  // the product's biased exponent, about
    if (pick < 55) {
      result_exponent = random_.Between(1, kTop);
    } else if (pick < 85) {
      result_exponent = random_.Between(-70, 3);  // subnormal results and the boundary
    } else {
      result_exponent = kTop + random_.Between(-2, 2);  // overflow
    }
    std::uint64_t significand_a = Significand();
    std::uint64_t significand_b = Significand();
    if (random_.OneIn(4)) {
      // Two short odd significands whose product has 65 or 66 bits: ties.
      const int bits = static_cast<int>(random_.Between(2, 63));
      significand_a = ShortSignificand(bits);
      significand_b = ShortSignificand(static_cast<int>(random_.Between(65, 66)) - bits);
    }
    return SplitExponent(result_exponent, significand_a, significand_b, true);
  }

  ExtendedPair DivideOperands() {
    const auto pick = random_.Between(0, 99);
    if (pick < 20) return {Value(), Value()};
    std::int64_t result_exponent;  // the quotient's biased exponent, about
    if (pick < 45) {
      result_exponent = random_.Between(1, kTop);
    } else if (pick < 80) {
      result_exponent = random_.Between(-70, 3);
    } else {
      result_exponent = kTop + random_.Between(-2, 2);
    }
    std::uint64_t significand_a = Significand();
    std::uint64_t significand_b = Significand();
    if (random_.OneIn(3)) {
      // a = b * q exactly for short b and q: an exact quotient, a tie when it lands half a
      // place below the subnormal grid.
      const int bits_b = static_cast<int>(random_.Between(1, 40));
      const int bits_q = static_cast<int>(random_.Between(1, 64 - bits_b));
      const std::uint64_t b = ShortSignificand(bits_b) >> (64 - bits_b);
      const std::uint64_t q = ShortSignificand(bits_q) >> (64 - bits_q);
      const std::uint64_t a = b * q;
      significand_a = a << std::countl_zero(a);
      significand_b = b << (64 - bits_b);
    } else if (random_.OneIn(3)) {
      // a = b * t for a 65-bit odd t, cut to 64 bits: the quotient lies next to a tie.
      const std::uint64_t u = (random_.Next() >> 2) | 1;  // t = 2^64 + u, u below 2^62
      const PortableUint128 product = PortableUint128(significand_b) * u;
      const std::uint64_t high = significand_b + static_cast<std::uint64_t>(product >> 64);
      const bool carry = high < significand_b;
      significand_a = carry ? (std::uint64_t{1} << 63) | (high >> 1) : high;
      significand_a += static_cast<std::uint64_t>(random_.Between(0, 1));
    }
    return SplitExponent(result_exponent, significand_a, significand_b, false);
  }

  Extended SqrtOperand() {
    const auto pick = random_.Between(0, 99);
    if (pick < 30) return Value();
    if (pick < 50) return Abs(random_.OneIn(3) ? Subnormal() : Value());
    const std::int64_t exponent = kBias + 2 * random_.Between(-8000, 8000) + random_.Between(0, 1);
    if (pick < 70) {
      // Exact squares and their neighbours.
      const int bits = static_cast<int>(random_.Between(1, 32));
      const std::uint64_t root = ShortSignificand(bits) >> (64 - bits);
      const std::uint64_t square = root * root;
      const std::uint64_t significand = square << std::countl_zero(square);
      return Number(false, exponent,
                    significand + static_cast<std::uint64_t>(random_.Between(-1, 1)));
    }
    // t^2 for a 65-bit odd t cut to 64 bits: a root next to a tie.
    const std::uint64_t u = (random_.Next() >> 2) | 1;  // t = 2^64 + u, t^2 below 2^129
    const PortableUint128 u_squared = PortableUint128(u) * u;
    const std::uint64_t top =
        (std::uint64_t{1} << 63) + u + static_cast<std::uint64_t>(u_squared >> 65);
    return Number(false, exponent, top + static_cast<std::uint64_t>(random_.Between(0, 1)));
  }

  // Operands for conversion to double: around the double subnormal range and its overflow.
  Extended ToDoubleOperand() {
    constexpr std::uint64_t kTieAtDoublePrecision = std::uint64_t{1} << 10;
    const auto pick = random_.Between(0, 99);
    if (pick < 20) return Value();
    std::uint64_t significand = Significand();
    if (random_.Coin()) {
      significand = (significand & ~std::uint64_t{0x7FF}) | kTieAtDoublePrecision;
      significand += static_cast<std::uint64_t>(random_.Between(-1, 1));
      significand |= std::uint64_t{1} << 63;
    }
    std::int64_t exponent;
    if (pick < 50) {
      exponent = kBias - 1022 - random_.Between(-3, 70);
    } else if (pick < 65) {
      exponent = kBias + 1023 + random_.Between(-3, 3);
    } else {
      exponent = kBias + random_.Between(-1100, 1100);
    }
    return Number(random_.Coin(), exponent, significand);
  }

  // Operands for RoundToInt64: ties at the binary point, and sizes up to and past 2^63.
  Extended ToIntegerOperand() {
    const auto pick = random_.Between(0, 99);
    if (pick < 15) return Value();
    const std::int64_t unbiased = random_.Between(-3, 64);
    std::uint64_t significand = Significand();
    if (random_.Coin() && unbiased < 63 && unbiased >= -1) {
      const int half_position = static_cast<int>(62 - unbiased);  // the bit worth 1/2
      significand &= ~((std::uint64_t{2} << half_position) - 1);
      significand |= std::uint64_t{1} << half_position;
      significand += static_cast<std::uint64_t>(random_.Between(-1, 1));
      significand |= std::uint64_t{1} << 63;
    }
    return Number(random_.Coin(), kBias + unbiased, significand);
  }

  double DoubleOperand() {
    const std::uint64_t sign = random_.Coin() ? std::uint64_t{1} << 63 : 0;
    const std::uint64_t fraction = random_.Next() >> 12;
    std::uint64_t exponent;
    switch (random_.Between(0, 5)) {
      case 0:
        exponent = 0;  // subnormal or zero
        return std::bit_cast<double>(sign |
                                     (random_.Coin() ? fraction >> random_.Between(0, 52) : 0));
      case 1:
        exponent = 0x7FF;  // infinity or NaN
        return std::bit_cast<double>(sign | (exponent << 52) | (random_.Coin() ? fraction : 0));
      default:
        exponent = static_cast<std::uint64_t>(random_.Between(1, 0x7FE));
        return std::bit_cast<double>(sign | (exponent << 52) | fraction);
    }
  }

  std::int64_t IntegerOperand() {
    switch (random_.Between(0, 9)) {
      case 0:
        return std::numeric_limits<std::int64_t>::min();
      case 1:
        return std::numeric_limits<std::int64_t>::max();
      default:
        return static_cast<std::int64_t>(random_.Next()) >> random_.Between(0, 63);
    }
  }

 private:
  // Two operands whose product (multiply) or quotient (divide) has about the given biased
  // exponent, with the exponents spread between them; some operands come out subnormal.
  ExtendedPair SplitExponent(std::int64_t result_exponent, std::uint64_t significand_a,
                             std::uint64_t significand_b, bool multiply) {
    const bool negative_a = random_.Coin();
    const bool negative_b = random_.Coin();
    std::int64_t exponent_a;
    std::int64_t exponent_b;
    if (multiply) {
      // result = a + b - bias
      const std::int64_t sum = result_exponent + kBias;
      const std::int64_t low = std::max<std::int64_t>(-64, sum - kTop);
      const std::int64_t high = std::min<std::int64_t>(kTop, sum + 64);
      exponent_a = low <= high ? random_.Between(low, high) : kTop;
      exponent_b = sum - exponent_a;
    } else {
      // result = a - b + bias
      const std::int64_t difference = result_exponent - kBias;
      const std::int64_t low = std::max<std::int64_t>(-64, difference - 64);
      const std::int64_t high = std::min<std::int64_t>(kTop, kTop + difference);
      exponent_a = low <= high ? random_.Between(low, high) : 1;
      exponent_b = exponent_a - difference;
    }
    return {Number(negative_a, exponent_a, significand_a),
            Number(negative_b, exponent_b, significand_b)};
  }

  Random random_;
};

}  // namespace rumbalis::testing_support
