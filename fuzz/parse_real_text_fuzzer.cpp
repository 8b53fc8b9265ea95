// ParseRealText on arbitrary bytes: it refuses nothing, raises nothing but EOverflow, reports
// a position inside the text (or just past it), and yields the documented value either way.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "core/arithmetic/float_environment.h"
#include "core/arithmetic/math_error.h"
#include "core/text/parse_text.h"
#include "fuzz/fuzz_check.h"
#include "fuzz/long_double_oracle.h"

namespace {

using rumbalis::Extended;
using rumbalis::RealTextValue;
using rumbalis::fuzzing::FromLongDouble;

// The parse, with an overflow (the one error it may raise) as no value.
std::optional<RealTextValue> Parse(std::string_view text) {
  try {
    return rumbalis::ParseRealText(text);
  } catch (const rumbalis::EOverflow&) {
    FUZZ_CHECK(rumbalis::FloatingPointEnvironmentInForce());
    return std::nullopt;
  }
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

std::size_t SkipBlanks(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  return i;
}

// The mantissa digits in a text read up to its failure: every digit before the first "E".
std::string MantissaDigits(std::string_view read) {
  std::string digits;
  for (char c : read) {
    if (c == 'E' || c == 'e') break;
    if (IsDigit(c)) digits += c;
  }
  return digits;
}

void CheckFailure(std::string_view text, const RealTextValue& result) {
  const Extended value = result.Value;
  const auto position = static_cast<std::size_t>(result.ErrorPosition);
  // The digits read so far as one unsigned whole number.
  FUZZ_CHECK(IsFinite(value) && !value.SignBit() && rumbalis::fuzzing::IsWholeNumber(value));
  const std::string digits = MantissaDigits(text.substr(0, position - 1));
  if (digits.empty()) {
    FUZZ_CHECK(value == 0);
  } else {
    const std::optional<RealTextValue> whole = Parse(digits);
    FUZZ_CHECK(whole && whole->ErrorPosition == 0 && whole->Value == value);
  }
  // Everything before the refused character reads as a number, or ends where more was needed.
  if (position <= text.size()) {
    const std::optional<RealTextValue> before = Parse(text.substr(0, position - 1));
    FUZZ_CHECK(!before || before->ErrorPosition == 0 ||
               static_cast<std::size_t>(before->ErrorPosition) == position);
  }
}

void CheckSuccess(std::string_view text, const RealTextValue& result) {
  const Extended value = result.Value;
  FUZZ_CHECK(!IsNaN(value));
  const std::size_t start = SkipBlanks(text);
  const bool minus = text[start] == '-';
  FUZZ_CHECK(value.SignBit() == minus);

  // A blank after a number is refused, at the position just past the number.
  const std::optional<RealTextValue> blank_after = Parse(std::string(text) + ' ');
  FUZZ_CHECK(blank_after &&
             blank_after->ErrorPosition == static_cast<rumbalis::TextPosition>(text.size() + 1));

  if (!minus && text[start] != '+') {
    const std::optional<RealTextValue> negated = Parse("-" + std::string(text.substr(start)));
    FUZZ_CHECK(negated && negated->ErrorPosition == 0 && negated->Value == -value);
  }

  // Close to the correctly rounded value. Each digit taken and each of the at most three
  // scalings round once; with a few thousand digits the error stays below 1e-15.
  const Extended magnitude = Abs(value);
  const Extended smallest_normal = Extended::FromBits(false, 1, std::uint64_t{1} << 63);
  if (IsFinite(value) && magnitude >= smallest_normal) {
    const std::string terminated(text);
    char* end = nullptr;
    const Extended exact = FromLongDouble(std::strtold(terminated.c_str(), &end));
    FUZZ_CHECK(end == terminated.c_str() + terminated.size());
    FUZZ_CHECK(Abs(value - exact) <= Extended(1e-15) * magnitude);
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  rumbalis::PutFloatingPointEnvironmentInForce();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::optional<RealTextValue> result = Parse(text);
  FUZZ_CHECK(rumbalis::FloatingPointEnvironmentInForce());
  if (!result) return 0;
  FUZZ_CHECK(result->ErrorPosition >= 0);
  FUZZ_CHECK(static_cast<std::size_t>(result->ErrorPosition) <= size + 1);
  if (result->ErrorPosition == 0) {
    CheckSuccess(text, *result);
  } else {
    CheckFailure(text, *result);
  }
  return 0;
}
