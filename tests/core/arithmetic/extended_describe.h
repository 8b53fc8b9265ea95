// Extended values as text, and their bits compared: for tests and the long check alike.
#pragma once

#include <bit>
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <string>

#include "core/arithmetic/extended_real.h"

namespace rumbalis::testing_support {

// Sign, biased exponent and significand in hex: "-3FFF:8000000000000000".
inline std::string Describe(Extended x) {
  char text[48];
  std::snprintf(text, sizeof text, "%c%04X:%016" PRIX64, x.SignBit() ? '-' : '+',
                static_cast<unsigned>(x.BiasedExponent()), x.Significand());
  return text;
}

inline std::string DescribeDouble(double x) {
  char text[32];
  std::snprintf(text, sizeof text, "0x%016" PRIX64, std::bit_cast<std::uint64_t>(x));
  return text;
}

inline bool SameBits(Extended a, Extended b) {
  return a.SignBit() == b.SignBit() && a.BiasedExponent() == b.BiasedExponent() &&
         a.Significand() == b.Significand();
}

}  // namespace rumbalis::testing_support
