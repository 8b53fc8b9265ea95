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

namespace {

using rumbalis::Extended;

constexpr Extended kFirstExponentFormValue = 1329227995784915872903807060280344576.0L;  // 2^120

struct Input {
  Extended value = 0;
  std::uint16_t exponentField = 0;  // the 15 exponent bits, without the sign
  bool integerBit = false;          // the explicit leading bit of the significand
  std::int32_t width = 0;
  std::int32_t decimals = 0;
};

Input ReadInput(const std::uint8_t* data, std::size_t size) {
  unsigned char bytes[18] = {};
  std::memcpy(bytes, data, std::min(size, sizeof bytes));
  Input input;
  std::memcpy(&input.value, bytes, 10);
  input.exponentField = static_cast<std::uint16_t>((bytes[8] | (bytes[9] << 8)) & 0x7FFF);
  input.integerBit = (bytes[7] & 0x80) != 0;
  std::memcpy(&input.width, bytes + 10, 4);
  std::memcpy(&input.decimals, bytes + 14, 4);
  return input;
}

// Patterns the x87 unit refuses as operands (unnormals, pseudo-infinities, pseudo-NaNs) are
// invalid like a NaN.
bool IsInvalidEncoding(const Input& input) {
  return input.exponentField != 0 && !input.integerBit;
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
  return std::pow(10.0L, static_cast<Extended>(exponent));
}

// Body ["-"] DIGITS ["." DECIMALS]. Returns the unit of the last digit shown.
Extended CheckFixedForm(std::string_view body, const Input& input) {
  const int decimals = std::min(input.decimals, rumbalis::kMaxDecimals);
  if (std::signbit(input.value)) {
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
  const int n = std::clamp(std::clamp(input.width, 0, rumbalis::kMaxTextWidth) - 8, 2, 18);
  FUZZ_CHECK(body.size() == static_cast<std::size_t>(n) + 8);
  FUZZ_CHECK(body[0] == (std::signbit(input.value) ? '-' : ' '));
  FUZZ_CHECK(IsDigit(body[1]) && body[2] == '.' && AllDigits(body.substr(3, n - 1)));
  FUZZ_CHECK(body[1] != '0' || input.value == 0);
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
  std::snprintf(expected, sizeof expected, "%.*Lf", input.decimals, input.value);
  if (body == expected) return;
  const std::optional<Extended> ours = ReadBack(body);
  const std::optional<Extended> theirs = ReadBack(expected);
  FUZZ_CHECK(ours && theirs && std::fabs(*ours) > std::fabs(*theirs));
  const Extended halfway = (*ours + *theirs) / 2;
  FUZZ_CHECK(std::fabs(input.value - halfway) <=
             1e-16L * std::max(std::fabs(input.value), Extended{10}));
}

void CheckFinite(std::string_view text, std::string_view body, const Input& input) {
  const Extended x = input.value;
  const bool exponent_form = input.decimals < 0 || !(std::fabs(x) < kFirstExponentFormValue);
  const Extended unit =
      exponent_form ? CheckExponentForm(body, input) : CheckFixedForm(body, input);

  const std::optional<Extended> read = ReadBack(text);
  if (!read) {
    // Only a value near the top of the range can show as a number beyond it.
    FUZZ_CHECK(exponent_form && body.ends_with("E+4932"));
    return;
  }
  FUZZ_CHECK(std::signbit(*read) == std::signbit(x));
  const Extended tolerance = (exponent_form ? unit : unit / 2) +
                             1e-16L * std::max(std::fabs(x), Extended{10}) +
                             2 * std::numeric_limits<Extended>::denorm_min();
  FUZZ_CHECK(std::fabs(*read - x) <= tolerance);

  // With at most 17 digits shown the last one was rounded, which absorbs the small error of
  // reading back; a subnormal read back is not exact, and a form change makes another text.
  const bool same_form =
      exponent_form == (input.decimals < 0 || !(std::fabs(*read) < kFirstExponentFormValue));
  if (CountDigits(body) - (exponent_form ? 4 : 0) > 17) return;
  if (same_form && (*read == 0 || std::fabs(*read) >= std::numeric_limits<Extended>::min())) {
    FUZZ_CHECK(rumbalis::FormatFixedText(*read, input.width, input.decimals) == text);
  }
  if (!exponent_form) CheckAgainstLibrary(body, input);
}

void CheckStoredDouble(const std::uint8_t* data, std::size_t size, const Input& input) {
  unsigned char bytes[sizeof(double)] = {};
  std::memcpy(bytes, data, std::min(size, sizeof bytes));
  double value;
  std::memcpy(&value, bytes, sizeof value);
  const int decimals = static_cast<int>(static_cast<std::uint32_t>(input.decimals) % 18);
  rumbalis::NumberTextBuffer buffer;
  bool plain = false;
  const std::size_t length =
      rumbalis::WriteStoredFixedText(buffer.data(), value, input.width, decimals, plain);
  const std::string_view text(buffer.data(), length);
  FUZZ_CHECK(text == rumbalis::FormatFixedText(value, input.width, decimals));
  // A text said to be plain is [-]DIGITS.DIGITS, with no superfluous leading zero.
  if (plain) {
    const std::string_view unsigned_text = text.substr(text.starts_with('-') ? 1 : 0);
    const std::size_t point = unsigned_text.find('.');
    FUZZ_CHECK(point != std::string_view::npos && point > 0 && point + 1 < unsigned_text.size());
    FUZZ_CHECK(unsigned_text[0] != '0' || point == 1);
    FUZZ_CHECK(AllDigits(unsigned_text.substr(0, point)) &&
               AllDigits(unsigned_text.substr(point + 1)));
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  rumbalis::PutFloatingPointEnvironmentInForce();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const Input input = ReadInput(data, size);
  CheckStoredDouble(data, size, input);
  const std::string text = rumbalis::FormatFixedText(input.value, input.width, input.decimals);
  FUZZ_CHECK(rumbalis::FloatingPointEnvironmentInForce());

  FUZZ_CHECK(text.size() <= rumbalis::kMaxNumberTextLength);
  // Blanks in front exactly as far as the width asks; a positive number in the exponent form
  // starts with a blank of its own.
  std::size_t blanks = std::min(text.find_first_not_of(' '), text.size());
  if (blanks > 0 && text.find('E') != std::string::npos && text[blanks] != '-') --blanks;
  const std::string_view body = std::string_view(text).substr(blanks);
  const auto width = static_cast<std::size_t>(std::clamp(input.width, 0, 255));
  FUZZ_CHECK(blanks == (width > body.size() ? width - body.size() : 0));

  const Extended x = input.value;
  if (std::isnan(x) || IsInvalidEncoding(input)) {
    FUZZ_CHECK(body == "Nan");
  } else if (std::isinf(x)) {
    FUZZ_CHECK(body == (x > 0 ? "+Inf" : "-Inf"));
  } else {
    CheckFinite(text, body, input);
  }
  return 0;
}
