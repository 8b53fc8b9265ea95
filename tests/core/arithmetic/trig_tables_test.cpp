// The kernels' constants against GNU MPFR: each table entry, read as the exact fraction its
// words spell, is at most one ulp (of its own length) below the true value, and not above it.
#include "core/arithmetic/trig/trig_tables.h"

#include <gtest/gtest.h>

#include <functional>

#include "tests/core/arithmetic/mpfr_reference.h"

namespace rumbalis {
namespace {

// 0 <= truth - words < 2^(-64 count), with truth computed to 256 bits beyond the words.
::testing::AssertionResult TruncatesTo(const std::uint64_t* words, int count,
                                       const std::function<void(mpfr_ptr)>& truth,
                                       const char* what) {
  const int precision = 64 * count + 256;
  mpfr_t exact, table, difference, ulp;
  mpfr_inits2(precision, exact, table, difference, ulp, static_cast<mpfr_ptr>(nullptr));
  truth(exact);
  mpfr_set_zero(table, 1);
  for (int i = 0; i < count; ++i) {
    mpfr_t word;
    mpfr_init2(word, 64);
    mpfr_set_uj_2exp(word, words[i], -64 * (i + 1), MPFR_RNDN);
    mpfr_add(table, table, word, MPFR_RNDN);  // exact at this precision
    mpfr_clear(word);
  }
  mpfr_sub(difference, exact, table, MPFR_RNDN);
  mpfr_set_ui_2exp(ulp, 1, -64 * count, MPFR_RNDN);
  const bool ok = mpfr_sgn(difference) >= 0 && mpfr_cmp(difference, ulp) < 0;
  mpfr_clears(exact, table, difference, ulp, static_cast<mpfr_ptr>(nullptr));
  if (ok) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << what << " is not the truncation of its value";
}

TEST(TrigTablesTest, TwoOverPi) {
  EXPECT_TRUE(TruncatesTo(
      trig_tables::kTwoOverPi, trig_tables::kTwoOverPiWords,
      [](mpfr_ptr v) {
        mpfr_const_pi(v, MPFR_RNDN);
        mpfr_ui_div(v, 2, v, MPFR_RNDN);
      },
      "2/pi"));
}

TEST(TrigTablesTest, PiOverFour) {
  EXPECT_TRUE(TruncatesTo(
      trig_tables::kPiOverFour, trig_tables::kPiOverFourWords,
      [](mpfr_ptr v) {
        mpfr_const_pi(v, MPFR_RNDN);
        mpfr_div_2ui(v, v, 2, MPFR_RNDN);
      },
      "pi/4"));
}

TEST(TrigTablesTest, ArcTangentsOfSixtyFourths) {
  for (int j = 0; j < trig_tables::kArcTanRows; ++j) {
    EXPECT_TRUE(TruncatesTo(
        trig_tables::kArcTanOfSixtyFourths[j], trig_tables::kArcTanWords,
        [j](mpfr_ptr v) {
          mpfr_set_ui_2exp(v, static_cast<unsigned long>(j), -6, MPFR_RNDN);
          mpfr_atan(v, v, MPFR_RNDN);
        },
        "atan(j/64)"))
        << "j = " << j;
  }
}

}  // namespace
}  // namespace rumbalis
