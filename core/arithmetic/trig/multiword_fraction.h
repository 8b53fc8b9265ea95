// Unsigned fixed-point fractions of K 64-bit words, the working numbers of the cosine and
// arctangent kernels. A Fraction<K> holds a value in [0, 1): words[0] is the most significant,
// value = sum words[i] * 2^(-64 (i + 1)). Its unit in the last place (ulp) is 2^(-64 K).
//
// Every operation is exact except where its comment gives the error, always in ulps.
#pragma once

#include <array>
#include <bit>
#include <cstdint>

#include "core/arithmetic/uint128.h"

namespace rumbalis::multiword {

template <int K>
struct Fraction {
  static_assert(K >= 1);
  std::array<std::uint64_t, K> Words{};
};

template <int K>
constexpr bool IsZero(const Fraction<K>& a) {
  for (std::uint64_t w : a.Words) {
    if (w != 0) return false;
  }
  return true;
}

// -1, 0 or 1 as a is below, equal to or above b.
template <int K>
constexpr int Compare(const Fraction<K>& a, const Fraction<K>& b) {
  for (int i = 0; i < K; ++i) {
    if (a.Words[i] != b.Words[i]) return a.Words[i] < b.Words[i] ? -1 : 1;
  }
  return 0;
}

// a + b modulo 1; *carry tells whether the true sum reached 1.
template <int K>
constexpr Fraction<K> Add(const Fraction<K>& a, const Fraction<K>& b, bool* carry = nullptr) {
  Fraction<K> r;
  std::uint64_t c = 0;
  for (int i = K - 1; i >= 0; --i) {
    const std::uint64_t s = a.Words[i] + b.Words[i];
    const std::uint64_t c1 = s < a.Words[i] ? 1 : 0;
    r.Words[i] = s + c;
    const std::uint64_t c2 = r.Words[i] < s ? 1 : 0;
    c = c1 | c2;
  }
  if (carry != nullptr) *carry = c != 0;
  return r;
}

// a - b modulo 1; *borrow tells whether b was above a.
template <int K>
constexpr Fraction<K> Subtract(const Fraction<K>& a, const Fraction<K>& b, bool* borrow = nullptr) {
  Fraction<K> r;
  std::uint64_t c = 0;
  for (int i = K - 1; i >= 0; --i) {
    const std::uint64_t d = a.Words[i] - b.Words[i];
    const std::uint64_t b1 = a.Words[i] < b.Words[i] ? 1 : 0;
    r.Words[i] = d - c;
    const std::uint64_t b2 = d < c ? 1 : 0;
    c = b1 | b2;
  }
  if (borrow != nullptr) *borrow = c != 0;
  return r;
}

// 1 - a modulo 1 (0 stays 0).
template <int K>
constexpr Fraction<K> Negate(const Fraction<K>& a) {
  return Subtract(Fraction<K>{}, a);
}

// The ulp count n (below 2^64) added to or taken from the last word, modulo 1.
template <int K>
constexpr Fraction<K> AddUlps(const Fraction<K>& a, std::uint64_t n) {
  Fraction<K> b;
  b.Words[K - 1] = n;
  return Add(a, b);
}
template <int K>
constexpr Fraction<K> SubtractUlps(const Fraction<K>& a, std::uint64_t n) {
  Fraction<K> b;
  b.Words[K - 1] = n;
  return Subtract(a, b);
}

// a * b truncated to K words: the result is at most one ulp below the exact product.
template <int K>
constexpr Fraction<K> MultiplyHigh(const Fraction<K>& a, const Fraction<K>& b) {
  std::array<std::uint64_t, 2 * K> p{};
  for (int i = K - 1; i >= 0; --i) {
    std::uint64_t carry = 0;
    for (int j = K - 1; j >= 0; --j) {
      const Uint128 t = Uint128(a.Words[i]) * b.Words[j] + p[i + j + 1] + carry;
      p[i + j + 1] = static_cast<std::uint64_t>(t);
      carry = static_cast<std::uint64_t>(t >> 64);
    }
    p[i] = carry;
  }
  Fraction<K> r;
  for (int i = 0; i < K; ++i) r.Words[i] = p[i];
  return r;
}

// The exact product of a whole number m < 2^64 and a: *whole gets the integer part.
template <int K>
constexpr Fraction<K> MultiplyByWord(std::uint64_t m, const Fraction<K>& a, std::uint64_t* whole) {
  Fraction<K> r;
  std::uint64_t carry = 0;
  for (int i = K - 1; i >= 0; --i) {
    const Uint128 t = Uint128(m) * a.Words[i] + carry;
    r.Words[i] = static_cast<std::uint64_t>(t);
    carry = static_cast<std::uint64_t>(t >> 64);
  }
  *whole = carry;
  return r;
}

// a / d truncated, for 1 <= d <= 2^32: at most one ulp below the exact quotient.
template <int K>
constexpr Fraction<K> DivideBySmall(const Fraction<K>& a, std::uint64_t d) {
  Fraction<K> r;
  std::uint64_t rem = 0;
  for (int i = 0; i < K; ++i) {
    const std::uint64_t hi = (rem << 32) | (a.Words[i] >> 32);
    const std::uint64_t qh = hi / d;
    rem = hi % d;
    const std::uint64_t lo = (rem << 32) | (a.Words[i] & 0xFFFFFFFFu);
    const std::uint64_t ql = lo / d;
    rem = lo % d;
    r.Words[i] = (qh << 32) | ql;
  }
  return r;
}

// a * 2^-s truncated (at most one ulp below); any s >= 0.
template <int K>
constexpr Fraction<K> ShiftRight(const Fraction<K>& a, int s) {
  Fraction<K> r;
  const int word_shift = s / 64;
  const int bit_shift = s % 64;
  for (int i = K - 1; i >= 0; --i) {
    const int src = i - word_shift;
    if (src < 0) break;
    std::uint64_t w = a.Words[src] >> bit_shift;
    if (bit_shift != 0 && src >= 1) w |= a.Words[src - 1] << (64 - bit_shift);
    r.Words[i] = w;
  }
  return r;
}

// a * 2^s modulo 1, exact for the bits that stay; any s >= 0.
template <int K>
constexpr Fraction<K> ShiftLeft(const Fraction<K>& a, int s) {
  Fraction<K> r;
  const int word_shift = s / 64;
  const int bit_shift = s % 64;
  for (int i = 0; i < K; ++i) {
    const int src = i + word_shift;
    if (src >= K) break;
    std::uint64_t w = a.Words[src] << bit_shift;
    if (bit_shift != 0 && src + 1 < K) w |= a.Words[src + 1] >> (64 - bit_shift);
    r.Words[i] = w;
  }
  return r;
}

// The number of zero bits above the leading one (64 K for zero).
template <int K>
constexpr int LeadingZeros(const Fraction<K>& a) {
  for (int i = 0; i < K; ++i) {
    if (a.Words[i] != 0) return 64 * i + std::countl_zero(a.Words[i]);
  }
  return 64 * K;
}

// The first K words of a longer (or the same) fraction, or a shorter one padded with zeros.
template <int K, int J>
constexpr Fraction<K> Resize(const Fraction<J>& a) {
  Fraction<K> r;
  for (int i = 0; i < K && i < J; ++i) r.Words[i] = a.Words[i];
  return r;
}

// The first K words of a table row held as plain words.
template <int K>
constexpr Fraction<K> FromWords(const std::uint64_t* words) {
  Fraction<K> r;
  for (int i = 0; i < K; ++i) r.Words[i] = words[i];
  return r;
}

}  // namespace rumbalis::multiword
