#include "core/arithmetic/trig/round_to_extended.h"

namespace rumbalis::trig_kernel {

template <int K>
bool RoundToExtended(bool negative, const multiword::Fraction<K>& v, int exponent,
                     std::uint64_t error_ulps, Extended* out) {
  static_assert(K >= 2, "the kernels carry at least one word beyond the result");
  // The bits below the 64 kept, against the midpoint 1000...0 between two results.
  multiword::Fraction<K> rest = v;
  rest.Words[0] = 0;
  multiword::Fraction<K> midpoint;
  midpoint.Words[1] = std::uint64_t{1} << 63;
  bool below = false;
  multiword::Fraction<K> distance = multiword::Subtract(rest, midpoint, &below);
  if (below) distance = multiword::Subtract(midpoint, rest);

  bool far = distance.Words[K - 1] > error_ulps;
  for (int i = 1; i < K - 1; ++i) far = far || distance.Words[i] != 0;

  std::uint64_t significand = v.Words[0];
  int biased_exponent = exponent + Extended::kExponentBias - 1;
  // Exactly at the midpoint the rounding goes to the even neighbour; the kernels never claim
  // such an exact result (their bounds are never zero), so this only fixes the guess.
  const bool tie = !below && multiword::IsZero(distance);
  const bool round_up = !below && (!tie || (significand & 1) != 0);
  if (round_up) {
    ++significand;
    if (significand == 0) {  // carried out of the 64 bits: the next power of two
      significand = std::uint64_t{1} << 63;
      ++biased_exponent;
    }
  }
  *out = Extended::FromBits(negative, static_cast<std::uint16_t>(biased_exponent), significand);
  return far;
}

template bool RoundToExtended<2>(bool, const multiword::Fraction<2>&, int, std::uint64_t,
                                 Extended*);
template bool RoundToExtended<3>(bool, const multiword::Fraction<3>&, int, std::uint64_t,
                                 Extended*);
template bool RoundToExtended<8>(bool, const multiword::Fraction<8>&, int, std::uint64_t,
                                 Extended*);

}  // namespace rumbalis::trig_kernel
