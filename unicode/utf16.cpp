/*
 * Converts text both ways one character at a time, through a char32_t code point: surrogate pairs
 * are joined before AppendUtf8 encodes them, and AppendUtf16 splits code points beyond U+FFFF
 * again.
 */
#include "unicode/utf16.h"

#include "unicode/utf8_decoding.h"

namespace rumbalis::unicode {
namespace {

constexpr char32_t kReplacementCharacter = 0xFFFD;

bool IsHighSurrogate(char32_t unit) {
  return unit >= 0xD800 && unit <= 0xDBFF;
}
bool IsLowSurrogate(char32_t unit) {
  return unit >= 0xDC00 && unit <= 0xDFFF;
}

void AppendUtf8(char32_t character, std::string& text) {
  utf8proc_uint8_t encoded[4];
  const auto length = utf8proc_encode_char(static_cast<utf8proc_int32_t>(character), encoded);
  text.append(reinterpret_cast<const char*>(encoded), static_cast<std::size_t>(length));
}

void AppendUtf16(char32_t character, std::u16string& text) {
  if (character < 0x10000) {
    text += static_cast<char16_t>(character);
  } else {
    // Leaves 20 bits, ten for each half: U+1F600 becomes 0xF600, giving 0xD83D and 0xDE00.
    character -= 0x10000;
    text += static_cast<char16_t>(0xD800 | character >> 10);
    text += static_cast<char16_t>(0xDC00 | (character & 0x3FF));
  }
}

}  // namespace

std::string Utf16ToUtf8(std::u16string_view text) {
  std::string result;
  result.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    char32_t unit = text[i];
    if (IsHighSurrogate(unit) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
      // The increment consumes the low half, which the loop would otherwise meet as a lone
      // surrogate; 0xD83D 0xDE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
      unit = 0x10000 + ((unit - 0xD800) << 10) + (text[++i] - 0xDC00);
    } else if (IsHighSurrogate(unit) || IsLowSurrogate(unit)) {
      unit = kReplacementCharacter;
    }
    AppendUtf8(unit, result);
  }
  return result;
}

std::u16string Utf8ToUtf16(std::string_view text) {
  std::u16string result;
  // Enough for any input: no character takes more UTF-16 units than UTF-8 bytes.
  result.reserve(text.size());
  ForEachCharacter(text, [&result](std::string_view, utf8proc_int32_t character) {
    AppendUtf16(character < 0 ? kReplacementCharacter : static_cast<char32_t>(character), result);
  });
  return result;
}

}  // namespace rumbalis::unicode
