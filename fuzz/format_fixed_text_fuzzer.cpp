// FormatFixedText on arbitrary 80-bit patterns, widths and decimal counts. The input is the
// value's 10 bytes (little-endian, as stored), then the width and the decimals as 32-bit
// little-endian integers; missing bytes count as zero.
//
// Checked: the length and padding, the shape of the fixed and exponent forms, and that the text
// reads back as the rounded value. The digits are rounded twice (to a multiple of 10^-17 of the
// leading digits, then half up at the last digit asked for), and the exponent form may drop a
// digit it rounded at, so the text lies within half a unit of its last digit (fixed form) or
// one unit (exponent form) of the value, plus the first rounding, below 10^-16 of the value.
// When at most 17 digits show and the number reads back exactly, formatting that number again
// gives the same text, and the fixed form agrees with the C library's correctly rounded digits.
// The first 8 bytes also make a double, whose text from WriteStoredFixedText must be the very
// text FormatFixedText gives it (with 0 to 17 decimals, where that entry does its own work),
// and a text it says is plain must be one.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "core/arithmetic/float_environment.h"
#include "core/arithmetic/math_error.h"
#include "core/text/format_text.h"
#include "core/text/parse_text.h"
#include "fuzz/fuzz_check.h"
#include "fuzz/long_double_oracle.h"

namespace {

using rumbalis::Extended;
using rumbalis::fuzzing::FromLongDouble;
using rumbalis::fuzzing::ToLongDouble;

constexpr Extended kFirstExponentFormValue = Extended::FromBits(false, 16383 + 120, 1ull << 63);
constexpr Extended kSmallestNormal = Extended::FromBits(false, 1, 1ull << 63);
constexpr Extended kSmallestSubnormal = Extended::FromBits(false, 0, 1);

struct Input {
  Extended Value;
  std::int32_t Width = 0;
  std::int32_t Decimals = 0;
};

Input ReadInput(const std::uint8_t* data, std::size_t size) {
  unsigned char bytes[18] = {};
  std::memcpy(bytes, data, std::min(size, sizeof bytes));
  Input input;
  std::uint64_t significand;
  std::uint16_t sign_exponent;
  std::memcpy(&significand, bytes, 8);
  std::memcpy(&sign_exponent, bytes + 8, 2);
  // Any 80 bits, the patterns the x87 unit never makes included: they read as it reads them.
  input.Value =
      Extended::FromBits((sign_exponent & 0x8000) != 0, sign_exponent & 0x7FFF, significand);
  std::memcpy(&input.Width, bytes + 10, 4);
  std::memcpy(&input.Decimals, bytes + 14, 4);
  return input;
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

bool AllDigits(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), IsDigit);
}

std::size_t CountDigits(std::string_view text) {
  return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), IsDigit));
}

std::optional<Extended> ReadBack(std::string_view text) {
  try {
    const rumbalis::RealTextValue read = rumbalis::ParseRealText(text);
    FUZZ_CHECK(read.ErrorPosition == 0);
    return read.Value;
  } catch (const rumbalis::EOverflow&) {
    return std::nullopt;
  }
}

Extended PowerOfTen(int exponent) {
  return FromLongDouble(std::pow(10.0L, static_cast<long double>(exponent)));
}

// Body ["-"] DIGITS ["." DECIMALS]. Returns the unit of the last digit shown.
Extended CheckFixedForm(std::string_view body, const Input& input) {
  const int decimals = std::min(input.Decimals, rumbalis::kMaxDecimals);
  if (input.Value.SignBit()) {
    FUZZ_CHECK(body.starts_with('-'));
    body.remove_prefix(1);
  }
  const std::size_t point = body.find('.');
  const std::string_view whole = body.substr(0, point);
  FUZZ_CHECK(AllDigits(whole) && whole.size() <= 37);
  FUZZ_CHECK(whole.size() == 1 || whole[0] != '0');
  if (decimals == 0) {
    FUZZ_CHECK(point == std::string_view::npos);
  } else {
    FUZZ_CHECK(point != std::string_view::npos);
    const std::string_view fraction = body.substr(point + 1);
    FUZZ_CHECK(AllDigits(fraction) && fraction.size() == static_cast<std::size_t>(decimals));
  }
  return PowerOfTen(-decimals);
}

// Body ("-" or " ") DIGIT "." DIGITS "E" ("+" or "-") FOUR DIGITS, n digits in all, n from the
// width. Returns the unit of the last digit shown.
Extended CheckExponentForm(std::string_view body, const Input& input) {
  const int n = std::clamp(std::clamp(input.Width, 0, rumbalis::kMaxTextWidth) - 8, 2, 18);
  FUZZ_CHECK(body.size() == static_cast<std::size_t>(n) + 8);
  FUZZ_CHECK(body[0] == (input.Value.SignBit() ? '-' : ' '));
  FUZZ_CHECK(IsDigit(body[1]) && body[2] == '.' && AllDigits(body.substr(3, n - 1)));
  FUZZ_CHECK(body[1] != '0' || input.Value == 0);
  const std::string_view exponent_part = body.substr(n + 2);
  FUZZ_CHECK(exponent_part[0] == 'E' && (exponent_part[1] == '+' || exponent_part[1] == '-'));
  FUZZ_CHECK(AllDigits(exponent_part.substr(2)));
  int exponent = std::stoi(std::string(exponent_part.substr(2)));
  if (exponent_part[1] == '-') exponent = -exponent;
  return PowerOfTen(exponent - (n - 1));
}

// Against the C library's digits of the exact value, rounded to nearest with ties to even,
// where at most 17 digits show: the same, or ours one unit further from zero because the value
// lies within the first rounding of the half-way point (ours rounds half up).
void CheckAgainstLibrary(std::string_view body, const Input& input) {
  char expected[512];
  std::snprintf(expected, sizeof expected, "%.*Lf", input.Decimals, ToLongDouble(input.Value));
  if (body == expected) return;
  const std::optional<Extended> ours = ReadBack(body);
  const std::optional<Extended> theirs = ReadBack(expected);
  FUZZ_CHECK(ours && theirs && Abs(*ours) > Abs(*theirs));
  const Extended halfway = (*ours + *theirs) / 2;
  FUZZ_CHECK(Abs(input.Value - halfway) <=
             Extended(1e-16) * std::max(Abs(input.Value), Extended{10}));
}

void CheckFinite(std::string_view text, std::string_view body, const Input& input) {
  const Extended x = input.Value;
  const bool exponent_form = input.Decimals < 0 || !(Abs(x) < kFirstExponentFormValue);
  const Extended unit =
      exponent_form ? CheckExponentForm(body, input) : CheckFixedForm(body, input);

  const std::optional<Extended> read = ReadBack(text);
  if (!read) {
    // Only a value near the top of the range can show as a number beyond it.
    FUZZ_CHECK(exponent_form && body.ends_with("E+4932"));
    return;
  }
  FUZZ_CHECK(read->SignBit() == Canonical(x).SignBit());
  const Extended tolerance = (exponent_form ? unit : unit / 2) +
                             Extended(1e-16) * std::max(Abs(x), Extended{10}) +
                             2 * kSmallestSubnormal;
  FUZZ_CHECK(Abs(*read - x) <= tolerance);

  // With at most 17 digits shown the last one was rounded, which absorbs the small error of
  // reading back; a subnormal read back is not exact, and a form change makes another text.
  const bool same_form =
      exponent_form == (input.Decimals < 0 || !(Abs(*read) < kFirstExponentFormValue));
  if (CountDigits(body) - (exponent_form ? 4 : 0) > 17) return;
  if (same_form && (*read == 0 || Abs(*read) >= kSmallestNormal)) {
    FUZZ_CHECK(rumbalis::FormatFixedText(*read, input.Width, input.Decimals) == text);
  }
  if (!exponent_form) CheckAgainstLibrary(body, input);
}

void CheckStoredDouble(const std::uint8_t* data, std::size_t size, const Input& input) {
  unsigned char bytes[sizeof(double)] = {};
  std::memcpy(bytes, data, std::min(size, sizeof bytes));
  double value;
  std::memcpy(&value, bytes, sizeof value);
  const int decimals = static_cast<int>(static_cast<std::uint32_t>(input.Decimals) % 18);
  rumbalis::NumberTextBuffer buffer;
  bool plain = false;
  const std::size_t length =
      rumbalis::WriteStoredFixedText(buffer.data(), value, input.Width, decimals, plain);
  const std::string_view text(buffer.data(), length);
  FUZZ_CHECK(text == rumbalis::FormatFixedText(value, input.Width, decimals));
  // Plain exactly when the text is [-]DIGITS.DIGITS, with no superfluous leading zero.
  const std::string_view unsigned_text = text.substr(text.starts_with('-') ? 1 : 0);
  const std::size_t point = unsigned_text.find('.');
  const bool plain_text =
      point != std::string_view::npos && point > 0 && point + 1 < unsigned_text.size() &&
      (unsigned_text[0] != '0' || point == 1) && AllDigits(unsigned_text.substr(0, point)) &&
      AllDigits(unsigned_text.substr(point + 1));
  FUZZ_CHECK(plain == plain_text);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  rumbalis::PutFloatingPointEnvironmentInForce();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const Input input = ReadInput(data, size);
  CheckStoredDouble(data, size, input);
  const std::string text = rumbalis::FormatFixedText(input.Value, input.Width, input.Decimals);
  FUZZ_CHECK(rumbalis::FloatingPointEnvironmentInForce());

  FUZZ_CHECK(text.size() <= rumbalis::kMaxNumberTextLength);
  // Blanks in front exactly as far as the width asks; a positive number in the exponent form
  // starts with a blank of its own.
  std::size_t blanks = std::min(text.find_first_not_of(' '), text.size());
  if (blanks > 0 && text.find('E') != std::string::npos && text[blanks] != '-') --blanks;
  const std::string_view body = std::string_view(text).substr(blanks);
  const auto width = static_cast<std::size_t>(std::clamp(input.Width, 0, 255));
  FUZZ_CHECK(blanks == (width > body.size() ? width - body.size() : 0));

  const Extended x = input.Value;
  if (IsNaN(x)) {  // invalid encodings included, as the x87 unit refuses them
    FUZZ_CHECK(body == "Nan");
  } else if (IsInf(x)) {
    FUZZ_CHECK(body == (x > 0 ? "+Inf" : "-Inf"));
  } else {
    CheckFinite(text, body, input);
  }
  return 0;
}
