// Arguments whose results lie closest to rounding midpoints: the CORE-MATH project's published
// cases for the extended cosine, and cases found by tools/arithmetic/find_trig_hard_cases.cpp
// (data/).
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/arithmetic/arctangent.h"
#include "core/arithmetic/cosine.h"
#include "core/arithmetic/trig/arctangent_kernel.h"
#include "core/arithmetic/trig/cosine_kernel.h"
#include "tests/core/arithmetic/mpfr_reference.h"

namespace rumbalis {
namespace {

using reference::ParseHexOrDie;
using reference::ToHex;

constexpr int kBias = Extended::kExponentBias;

struct HardCase {
  Extended X;
  Extended Result;  // as recorded by the finder (MPFR), when the file gives one
  bool HasResult = false;
  int IdenticalBits = 0;  // bits after the rounding bit equal to each other
};

// Lines "argument [result identical-bits]"; '#' starts a comment.
std::vector<HardCase> Load(const std::string& name) {
  std::ifstream in(std::string(RUMBALIS_TRIG_TEST_DATA) + "/" + name);
  EXPECT_TRUE(in.is_open()) << name;
  std::vector<HardCase> cases;
  std::string line;
  while (std::getline(in, line)) {
    line = line.substr(0, line.find('#'));
    std::istringstream fields(line);
    std::string x, result;
    if (!(fields >> x)) continue;
    HardCase c;
    c.X = ParseHexOrDie(x);
    if (fields >> result >> c.IdenticalBits) {
      c.Result = ParseHexOrDie(result);
      c.HasResult = true;
    }
    cases.push_back(c);
  }
  return cases;
}

Extended ExpectedCos(Extended x) {
  if (x.BiasedExponent() >= kBias + 63) return Extended();  // the program's +0
  return reference::Cos(x);
}

TEST(HardCasesTest, CoreMathCosineWorstCases) {
  const auto cases = Load("cosl_core_math_worst_cases.txt");
  EXPECT_EQ(cases.size(), 75u);
  for (const HardCase& c : cases) {
    for (bool negative : {false, true}) {
      const Extended x = Extended::FromBits(negative, c.X.BiasedExponent(), c.X.Significand());
      EXPECT_TRUE(reference::SameResult(Cos(x), ExpectedCos(x)))
          << "cos(" << ToHex(x) << ") gave " << ToHex(Cos(x)) << ", correctly rounded is "
          << ToHex(ExpectedCos(x));
    }
  }
}

// The fast path works to about 2^-121 and the accurate path to about 2^-185 of the result,
// so neither may claim a result that agrees with a midpoint in 62 (or 126) bits after the
// rounding bit: such a claim would mean its error bound is wrong.
template <typename Kernel>
void CheckFile(const char* name, Extended (*function)(Extended),
               Extended (*correctly_rounded)(Extended), Kernel kernel_at_2_and_3) {
  const auto cases = Load(name);
  EXPECT_GE(cases.size(), 100u);
  int beyond_fast_path = 0;
  for (const HardCase& c : cases) {
    ASSERT_TRUE(c.HasResult);
    const Extended got = function(c.X);
    EXPECT_TRUE(reference::SameResult(got, c.Result))
        << ToHex(c.X) << " gave " << ToHex(got) << ", recorded " << ToHex(c.Result);
    EXPECT_TRUE(reference::SameResult(correctly_rounded(c.X), c.Result)) << ToHex(c.X);
    bool fast = false, accurate = false;
    kernel_at_2_and_3(c.X, &fast, &accurate);
    if (c.IdenticalBits >= 62) {
      ++beyond_fast_path;
      EXPECT_FALSE(fast) << ToHex(c.X) << " with " << c.IdenticalBits << " bits";
    }
    if (c.IdenticalBits >= 126) {
      EXPECT_FALSE(accurate) << ToHex(c.X);
    }
  }
  EXPECT_GT(beyond_fast_path, 0);  // the file does exercise the fallback
}

TEST(HardCasesTest, CosineNearMidpoints) {
  CheckFile("cosine_hard_cases.txt", Cos, ExpectedCos, [](Extended x, bool* fast, bool* accurate) {
    const int e = x.BiasedExponent() - kBias;
    Extended r;
    *fast = trig_kernel::CosineAtPrecision<2>(x.Significand(), e, &r);
    *accurate = trig_kernel::CosineAtPrecision<3>(x.Significand(), e, &r);
  });
}

TEST(HardCasesTest, ArcTanNearMidpoints) {
  CheckFile("arctangent_hard_cases.txt", ArcTan, reference::ArcTan,
            [](Extended x, bool* fast, bool* accurate) {
              const int e = x.BiasedExponent() - kBias;
              Extended r;
              *fast = trig_kernel::ArcTanAtPrecision<2>(x.SignBit(), x.Significand(), e, &r);
              *accurate = trig_kernel::ArcTanAtPrecision<3>(x.SignBit(), x.Significand(), e, &r);
            });
}

}  // namespace
}  // namespace rumbalis
