// Conversions between UTF-8, the program's text everywhere, and UTF-16, in which Windows hands
// a program its arguments and names its files. What cannot be converted (a lone surrogate in
// UTF-16; in UTF-8, bytes that are not UTF-8) becomes U+FFFD, as in Windows' own conversions.
#pragma once

#include <string>
#include <string_view>

namespace rumbalis::cli::platform {

std::string Utf16ToUtf8(std::u16string_view text);
std::u16string Utf8ToUtf16(std::string_view text);

}  // namespace rumbalis::cli::platform
