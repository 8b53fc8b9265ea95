// Conversions between UTF-8, the program's text everywhere, and UTF-16, in which Windows hands
// a program its arguments, names its files and takes a window's texts. What cannot be converted
// (a lone surrogate in UTF-16; in UTF-8, each byte that begins no well-formed character)
// becomes U+FFFD, as in Windows' own conversions.
#pragma once

#include <string>
#include <string_view>

namespace rumbalis::unicode {

std::string Utf16ToUtf8(std::u16string_view text);
std::u16string Utf8ToUtf16(std::string_view text);

}  // namespace rumbalis::unicode
