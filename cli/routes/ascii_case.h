// Names that files write in any case (an encoding, a CSV column, a reference system, a file in
// an archive), compared in ASCII alone: whatever the locale, only A to Z change.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>

namespace rumbalis::cli {

inline char AsciiLowercase(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

inline std::string AsciiLowercase(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = AsciiLowercase(c);
  return lower;
}

inline bool SameIgnoringAsciiCase(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](char x, char y) { return AsciiLowercase(x) == AsciiLowercase(y); });
}

}  // namespace rumbalis::cli
