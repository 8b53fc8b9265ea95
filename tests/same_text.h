// Comparing long texts, such as a program's whole output, with a failure message of a few
// lines: the sizes, where the texts first part (byte, line and column) and a short excerpt of
// each side there. Printing both texts whole would log megabytes, or gigabytes, per failure.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>

// Not rumbalis::testing: inside namespace rumbalis, that name would hide GoogleTest's.
namespace rumbalis::testing_support {

// The bytes as a string literal would write them, so that blanks, line ends and bytes that are
// not text all show: printable ASCII as itself, the rest escaped.
inline std::string Escaped(std::string_view bytes) {
  std::string escaped;
  for (const char c : bytes) {
    switch (c) {
      case '\n':
        escaped += "\\n";
        break;
      case '\r':
        escaped += "\\r";
        break;
      case '\t':
        escaped += "\\t";
        break;
      case '"':
        escaped += "\\\"";
        break;
      case '\\':
        escaped += "\\\\";
        break;
      default:
        if (c >= ' ' && c <= '~') {
          escaped += c;
        } else {
          char hex[5];
          std::snprintf(hex, sizeof hex, "\\x%02X", static_cast<unsigned char>(c));
          escaped += hex;
        }
    }
  }
  return escaped;
}

// A long text for a failure message: its first bytes, escaped, and its size.
inline std::string Abridged(std::string_view text, std::size_t shown = 200) {
  std::string abridged = '"' + Escaped(text.substr(0, shown)) + '"';
  if (text.size() > shown) abridged += "... (" + std::to_string(text.size()) + " bytes)";
  return abridged;
}

// EXPECT_TRUE(SameText(result.Out, expected)): equal texts, or a short account of where they
// differ.
inline ::testing::AssertionResult SameText(std::string_view actual, std::string_view expected) {
  if (actual.size() == expected.size() && actual == expected) {
    return ::testing::AssertionSuccess();
  }
  const std::size_t common = std::min(actual.size(), expected.size());
  const std::size_t at = static_cast<std::size_t>(
      std::mismatch(actual.begin(), actual.begin() + common, expected.begin()).first -
      actual.begin());
  const std::string_view before = actual.substr(0, at);
  const auto line = 1 + std::count(before.begin(), before.end(), '\n');
  const std::size_t last_line_end = before.rfind('\n');
  const std::size_t column = at + 1 - (last_line_end == before.npos ? 0 : last_line_end + 1);
  constexpr std::size_t kContextBefore = 30;
  constexpr std::size_t kExcerpt = 80;
  const std::size_t from = at - std::min(at, kContextBefore);
  const auto excerpt = [from](std::string_view text) {
    return std::string(from > 0 ? "..." : "") + '"' + Escaped(text.substr(from, kExcerpt)) + '"' +
           (text.size() > from + kExcerpt ? "..." : "");
  };
  return ::testing::AssertionFailure()
         << "the texts differ: " << actual.size() << " bytes, " << expected.size()
         << " expected; first at byte " << at << " (line " << line << ", column " << column
         << ")\n  actual:   " << excerpt(actual) << "\n  expected: " << excerpt(expected);
}

}  // namespace rumbalis::testing_support
