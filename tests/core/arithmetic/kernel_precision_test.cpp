// Each working precision on its own: the fast path (2 words) decides nearly every argument,
// and whatever any precision decides is the correctly rounded result. The wider paths run
// only for hard cases in normal use, so they are checked here on random arguments.
#include <gtest/gtest.h>

#include <cstdint>

#include "core/arithmetic/trig/arctangent_kernel.h"
#include "core/arithmetic/trig/cosine_kernel.h"
#include "tests/core/arithmetic/mpfr_reference.h"

namespace rumbalis {
namespace {

using reference::ToHex;

constexpr int kBias = Extended::kExponentBias;

template <int K>
void CheckCosineAtPrecision(int count, std::uint64_t seed) {
  reference::RandomExtended random(seed);
  int undecided = 0;
  for (int i = 0; i < count; ++i) {
    const Extended x = random.WithExponentIn(kBias - 33, kBias + 62);
    Extended got;
    if (!trig_kernel::CosineAtPrecision<K>(x.Significand(), x.BiasedExponent() - kBias, &got)) {
      ++undecided;
      continue;
    }
    const Extended want = reference::Cos(x);
    ASSERT_TRUE(reference::SameResult(got, want))
        << K << " words: cos(" << ToHex(x) << ") gave " << ToHex(got) << ", not " << ToHex(want);
  }
  EXPECT_EQ(undecided, 0);  // a 2^-50 event per argument or rarer
}

template <int K>
void CheckArcTanAtPrecision(int count, std::uint64_t seed) {
  reference::RandomExtended random(seed);
  int undecided = 0;
  for (int i = 0; i < count; ++i) {
    const Extended x = random.WithExponentIn(kBias - 33, kBias + 65);
    Extended got;
    if (!trig_kernel::ArcTanAtPrecision<K>(x.SignBit(), x.Significand(), x.BiasedExponent() - kBias,
                                           &got)) {
      ++undecided;
      continue;
    }
    const Extended want = reference::ArcTan(x);
    ASSERT_TRUE(reference::SameResult(got, want))
        << K << " words: atan(" << ToHex(x) << ") gave " << ToHex(got) << ", not " << ToHex(want);
  }
  EXPECT_EQ(undecided, 0);
}

TEST(KernelPrecisionTest, CosineFastPath) {
  CheckCosineAtPrecision<2>(50000, 301);
}
TEST(KernelPrecisionTest, CosineAccuratePath) {
  CheckCosineAtPrecision<3>(20000, 302);
}
TEST(KernelPrecisionTest, CosineLastResort) {
  CheckCosineAtPrecision<8>(1500, 303);
}
TEST(KernelPrecisionTest, ArcTanFastPath) {
  CheckArcTanAtPrecision<2>(50000, 304);
}
TEST(KernelPrecisionTest, ArcTanAccuratePath) {
  CheckArcTanAtPrecision<3>(20000, 305);
}
TEST(KernelPrecisionTest, ArcTanLastResort) {
  CheckArcTanAtPrecision<8>(1500, 306);
}

}  // namespace
}  // namespace rumbalis
