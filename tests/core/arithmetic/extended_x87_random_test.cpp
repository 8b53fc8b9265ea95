// Extended against the x87 unit on random operands drawn to hit the hard cases. A short run
// here; tools/arithmetic/extended_long_check.cpp runs the same checks for as long as wanted.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "tests/core/arithmetic/x87_checks.h"
#include "tests/core/arithmetic/x87_oracle.h"

namespace rumbalis::testing_support {
namespace {

class X87RandomTest : public ::testing::TestWithParam<Check> {
 protected:
  void SetUp() override {
#if RUMBALIS_HAVE_X87_ORACLE
    SetX87ControlWord();
    ASSERT_EQ(ReadX87ControlWord(), kX87ControlWord);
#else
    GTEST_SKIP() << "the x87 unit is the reference and this processor has none";
#endif
  }
};

TEST_P(X87RandomTest, MatchesBitForBit) {
#if RUMBALIS_HAVE_X87_ORACLE
  constexpr std::uint64_t kCases = 250000;
  const CheckOutcome outcome =
      RunX87Check(GetParam(), kCases, 0x5EED0000 + static_cast<std::uint64_t>(GetParam()));
  std::string examples;
  for (const std::string& example : outcome.Examples) examples += "\n  " + example;
  EXPECT_EQ(outcome.Mismatches, 0u) << "first mismatches:" << examples;
#endif
}

INSTANTIATE_TEST_SUITE_P(EveryOperation, X87RandomTest, ::testing::ValuesIn(kAllChecks),
                         [](const ::testing::TestParamInfo<Check>& info) {
                           return std::string(CheckName(info.param));
                         });

}  // namespace
}  // namespace rumbalis::testing_support
