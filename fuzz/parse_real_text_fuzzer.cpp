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

namespace {

using rumbalis::Extended;
using rumbalis::RealTextValue;

// The parse, with an overflow (the one error it may raise) as no value.
std::optional<RealTextValue> Parse(std::string_view text) {
  try {
    return rumbalis::ParseRealText(text);
  } catch (const rumbalis::EOverflow&) {
    FUZZ_CHECK(rumbalis::FloatingPointEnvironmentInForce());
    return std::nullopt;
  }
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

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
  FUZZ_CHECK(std::isfinite(value) && !std::signbit(value) && value == std::trunc(value));
  const std::string digits = MantissaDigits(text.substr(0, position - 1));
  if (digits.empty()) {
    FUZZ_CHECK(value == 0);
  } else {
    const std::optional<RealTextValue> whole = Parse(digits);
    FUZZ_CHECK(whole && whole->errorPosition == 0 && whole->value == value);
  }
  // Everything before the refused character reads as a number, or ends where more was needed.
  if (position <= text.size()) {
    const std::optional<RealTextValue> before = Parse(text.substr(0, position - 1));
    FUZZ_CHECK(!before || before->errorPosition == 0 ||
               static_cast<std::size_t>(before->errorPosition) == position);
  }
}

void CheckSuccess(std::string_view text, const RealTextValue& result) {
  const Extended value = result.Value;
  FUZZ_CHECK(!std::isnan(value));
  const std::size_t start = SkipBlanks(text);
  const bool minus = text[start] == '-';
  FUZZ_CHECK(std::signbit(value) == minus);

  // A blank after a number is refused, at the position just past the number.
  const std::optional<RealTextValue> blank_after = Parse(std::string(text) + ' ');
  FUZZ_CHECK(blank_after && blank_after->errorPosition ==
                                static_cast<rumbalis::TextPosition>(text.size() + 1));

  if (!minus && text[start] != '+') {
    const std::optional<RealTextValue> negated = Parse("-" + std::string(text.substr(start)));
    FUZZ_CHECK(negated && negated->errorPosition == 0 && negated->value == -value);
  }

  // Close to the correctly rounded value. Each digit taken and each of the at most three
  // scalings round once; with a few thousand digits the error stays below 1e-15.
  const Extended magnitude = std::fabs(value);
  if (std::isfinite(value) && magnitude >= std::numeric_limits<Extended>::min()) {
    const std::string terminated(text);
    char* end = nullptr;
    const Extended exact = std::strtold(terminated.c_str(), &end);
    FUZZ_CHECK(end == terminated.c_str() + terminated.size());
    FUZZ_CHECK(std::fabs(value - exact) <= 1e-15L * magnitude);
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
  FUZZ_CHECK(result->errorPosition >= 0);
  FUZZ_CHECK(static_cast<std::size_t>(result->errorPosition) <= size + 1);
  if (result->errorPosition == 0) {
    CheckSuccess(text, *result);
  } else {
    CheckFailure(text, *result);
  }
  return 0;
}
