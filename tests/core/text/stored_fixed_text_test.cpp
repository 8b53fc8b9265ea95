// WriteStoredFixedText must give the very text FormatFixedText gives for the same double: the
// whole-number route is only a faster way to the same digits. Compared over the values where
// the two routes could part: rounding halves and their neighbours, the scale boundaries, the
// marker coordinates of long segments, and a wide spread of random doubles.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "core/text/format_text.h"
#include "tests/core/plain_decimal.h"

namespace rumbalis {
namespace {

using testing_support::IsPlainDecimal;

// The text, checking on the way that it is plain exactly when said to be.
std::string StoredText(double value, int width, int decimals) {
  NumberTextBuffer buffer;
  bool plain = false;
  const std::string text(buffer.data(),
                         WriteStoredFixedText(buffer.data(), value, width, decimals, plain));
  EXPECT_EQ(plain, IsPlainDecimal(text)) << '"' << text << '"';
  return text;
}

// Compares every value at every decimal count from 0 to 18, reporting the first few misses.
void ExpectSameTexts(const std::vector<double>& values, int width = 3) {
  int misses = 0;
  for (const double value : values) {
    for (int decimals = 0; decimals <= 18 && misses < 10; ++decimals) {
      const std::string expected = FormatFixedText(value, width, decimals);
      const std::string actual = StoredText(value, width, decimals);
      if (actual != expected) {
        ++misses;
        ADD_FAILURE() << std::hexfloat << value << " with " << decimals << " decimals: \"" << actual
                      << "\" instead of \"" << expected << '"';
      }
    }
  }
}

// The double and its three neighbours on each side.
void AddWithNeighbours(std::vector<double>& values, double x) {
  double below = x, above = x;
  values.push_back(x);
  for (int i = 0; i < 3; ++i) {
    below = std::nextafter(below, -std::numeric_limits<double>::infinity());
    above = std::nextafter(above, std::numeric_limits<double>::infinity());
    values.push_back(below);
    values.push_back(above);
  }
}

TEST(StoredFixedText, SpecialValuesAndShapes) {
  struct Case {
    double Value;
    int Width;
    int Decimals;
  };
  const double inf = std::numeric_limits<double>::infinity();
  const Case cases[] = {{0.0, 3, 5},
                        {-0.0, 3, 5},
                        {-0.000004, 3, 5},
                        {1.4142, 6, 1},
                        {0.96, 6, 1},
                        {9.96, 6, 1},
                        {-58.4975, 3, 5},
                        {359.99775, 3, 5},
                        {1.5, 6, 0},
                        {-2.5, 3, 0},
                        {inf, 6, 1},
                        {-inf, 3, 5},
                        {std::nan(""), 3, 5},
                        {1e36, 6, 1},
                        {1.5e300, 3, 5},
                        {1234.5678, 15, -1},
                        {0.1, 0, 216},
                        {0.1, 300, 1},
                        {0.1, -7, 1},
                        {5e-324, 3, 5},
                        {0.1, 3, std::numeric_limits<int>::max()},
                        {0.1, 3, std::numeric_limits<int>::min()}};
  for (const Case& c : cases) {
    EXPECT_EQ(StoredText(c.Value, c.Width, c.Decimals),
              FormatFixedText(c.Value, c.Width, c.Decimals))
        << c.Value << " width " << c.Width << " decimals " << c.Decimals;
  }
}

// Halves at the last shown digit, and values just around them: where rounding is decided.
TEST(StoredFixedText, RoundingHalvesAndTheirNeighbours) {
  std::vector<double> values;
  for (int decimals = 0; decimals <= 8; ++decimals) {
    const double unit = std::pow(10.0, -decimals);
    for (const double whole : {0.0, 1.0, 7.0, 15.0, 58.0, 99.0, 359.0, 12345.0, 9999999.0}) {
      for (int j = 0; j < 20; ++j) AddWithNeighbours(values, whole + (j + 0.5) * unit);
      AddWithNeighbours(values, -(whole + 0.5 * unit));
    }
  }
  ExpectSameTexts(values);
}

// Where the decimal scale changes: 10^t, 16 * 10^t (one more division by 10), and the binary
// exponents in between.
TEST(StoredFixedText, ScaleBoundaries) {
  std::vector<double> values;
  for (int t = 0; t <= 20; ++t) {
    AddWithNeighbours(values, std::pow(10.0, t));
    AddWithNeighbours(values, 16 * std::pow(10.0, t));
    AddWithNeighbours(values, 9.99999 * std::pow(10.0, t));
  }
  for (int e = -70; e <= 70; ++e) AddWithNeighbours(values, std::ldexp(1.0, e));
  ExpectSameTexts(values);
}

// The coordinates of every marker of two long segments, as the list computes them.
TEST(StoredFixedText, MarkerCoordinatesOfLongSegments) {
  std::vector<double> values;
  const Extended count = 159996;
  for (std::int64_t h = 1; h < 159996; ++h) {
    values.push_back(static_cast<double>(Extended(h) * 359.99 / count + 0.0));
    values.push_back(static_cast<double>(Extended(h) * -121.4567 / count + -58.5));
  }
  ExpectSameTexts(values);
}

// Random doubles of every magnitude from 2^-80 to 2^80, and random bit patterns.
TEST(StoredFixedText, RandomDoubles) {
  std::mt19937_64 random(20261215);
  std::uniform_int_distribution<int> exponent(-80, 80);
  std::uniform_real_distribution<double> mantissa(1.0, 2.0);
  std::vector<double> values;
  for (int i = 0; i < 200000; ++i) {
    const double x = std::ldexp(mantissa(random), exponent(random));
    values.push_back(i % 2 == 0 ? x : -x);
  }
  for (int i = 0; i < 50000; ++i) values.push_back(std::bit_cast<double>(random()));
  ExpectSameTexts(values);
}

// Marker coordinates are known plain, which spares the map formats from checking each text:
// the flag is exact, also for texts that the extended route writes (near a rounding boundary,
// beyond 16 decimals, huge values).
TEST(StoredFixedText, SaysWhenTheTextIsPlain) {
  struct Case {
    double Value;
    int Width;
    int Decimals;
    bool Plain;
  };
  const Case cases[] = {
      {-58.4975, 3, 5, true}, {359.99775, 3, 5, true},     {-0.0, 3, 5, true},
      {0.000005, 3, 5, true}, {0.1, 3, 17, true},          {1e36, 3, 5, true},
      {0x1p120, 3, 5, false}, {-1e300, 3, 5, false},       {0.5, 12, 5, false},
      {1.5, 6, 0, false},     {std::nan(""), 3, 5, false}, {-HUGE_VAL, 3, 5, false}};
  for (const Case& c : cases) {
    NumberTextBuffer buffer;
    bool plain = !c.Plain;
    const std::size_t length =
        WriteStoredFixedText(buffer.data(), c.Value, c.Width, c.Decimals, plain);
    EXPECT_EQ(plain, c.Plain) << c.Value << " width " << c.Width << " decimals " << c.Decimals;
    EXPECT_EQ(IsPlainDecimal({buffer.data(), length}), c.Plain) << c.Value;
  }
}

}  // namespace
}  // namespace rumbalis
