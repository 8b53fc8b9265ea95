// ParseIntegerText on arbitrary bytes: it never raises, reports a position inside the text (or
// just past it), reads well-formed decimal and hexadecimal texts exactly, and on a failure
// yields what the digits before the refused character give.
#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>
#include <string_view>

#include "core/text/parse_text.h"
#include "fuzz/fuzz_check.h"

namespace {

using rumbalis::IntegerTextValue;
using rumbalis::ParseIntegerText;

bool StartsWithHexPrefix(std::string_view t) {
  return t.starts_with('$') || t.starts_with('x') || t.starts_with('X') || t.starts_with("0x") ||
         t.starts_with("0X");
}

// A text that parsed without error must be one of the two forms, and its value is what an
// independent reading of the digits gives.
void CheckSuccess(std::string_view text, std::int32_t value) {
  std::string_view t = text.substr(std::min(text.find_first_not_of(' '), text.size()));
  FUZZ_CHECK(!t.empty());
  if (StartsWithHexPrefix(t)) {
    t.remove_prefix(t[0] == '0' ? 2 : 1);
    std::uint64_t bits = 0;
    const auto [end, error] = std::from_chars(t.data(), t.data() + t.size(), bits, 16);
    FUZZ_CHECK(error == std::errc() && end == t.data() + t.size() && !t.starts_with('-'));
    FUZZ_CHECK(bits <= 0xFFFFFFFFu && value == static_cast<std::int32_t>(bits));
    return;
  }
  const bool minus = t[0] == '-';
  if (minus || t[0] == '+') t.remove_prefix(1);
  std::int64_t magnitude = 0;
  const auto [end, error] = std::from_chars(t.data(), t.data() + t.size(), magnitude);
  FUZZ_CHECK(error == std::errc() && end == t.data() + t.size() && !t.starts_with('-'));
  FUZZ_CHECK((minus ? -magnitude : magnitude) == value);
}

void CheckFailure(std::string_view text, const IntegerTextValue& result) {
  const auto position = static_cast<std::size_t>(result.ErrorPosition);
  if (position == text.size() + 1) {
    // Ended where a digit was required (0), or a decimal number out of range: the accumulator
    // 2147483648 or 2147483649 as a signed number, or 2147483647 for -2147483649.
    constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    const std::int32_t v = result.Value;
    FUZZ_CHECK(v == 0 || v == kMin || v == kMin + 1 || v == kMax);
    return;
  }
  // The digits before the refused character read as a number, or end where more was needed;
  // the failure's value is theirs, without the sign.
  const std::string_view before = text.substr(0, position - 1);
  const IntegerTextValue prefix = ParseIntegerText(before);
  FUZZ_CHECK(prefix.ErrorPosition == 0 ||
             static_cast<std::size_t>(prefix.ErrorPosition) == position);
  const std::size_t start = text.find_first_not_of(' ');
  const bool minus = start < text.size() && text[start] == '-';
  const auto bits = static_cast<std::uint32_t>(prefix.Value);
  FUZZ_CHECK(result.Value == static_cast<std::int32_t>(minus ? 0u - bits : bits));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const IntegerTextValue result = ParseIntegerText(text);
  FUZZ_CHECK(result.ErrorPosition >= 0);
  FUZZ_CHECK(static_cast<std::size_t>(result.ErrorPosition) <= size + 1);
  if (result.ErrorPosition == 0) {
    CheckSuccess(text, result.Value);
  } else {
    CheckFailure(text, result);
  }
  return 0;
}
