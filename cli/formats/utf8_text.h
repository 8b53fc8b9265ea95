#pragma once

#include <string>
#include <string_view>

namespace rumbalis::cli {

enum class AllowedCharacters { kUnicode, kXml };

// `text` as valid UTF-8: every byte that does not begin a well-formed UTF-8 character (and,
// for kXml, every character that XML 1.0 does not allow, such as most control characters)
// becomes U+FFFD. Valid text comes back unchanged.
std::string ReplaceInvalidCharacters(std::string_view text, AllowedCharacters allowed);

}  // namespace rumbalis::cli
