#include "cli/platform/utf16.h"

#include "cli/formats/utf8_text.h"

namespace rumbalis::cli::platform {
namespace {

constexpr char32_t kReplacementCharacter = 0xFFFD;

bool IsHighSurrogate(char32_t unit) {
  return unit >= 0xD800 && unit <= 0xDBFF;
}
bool IsLowSurrogate(char32_t unit) {
  return unit >= 0xDC00 && unit <= 0xDFFF;
}

void AppendUtf8(char32_t character, std::string& text) {
  const auto byte = [&text](char32_t bits) { text += static_cast<char>(bits); };
  if (character < 0x80) {
    byte(character);
  } else if (character < 0x800) {
    byte(0xC0 | character >> 6);
    byte(0x80 | (character & 0x3F));
  } else if (character < 0x10000) {
    byte(0xE0 | character >> 12);
    byte(0x80 | (character >> 6 & 0x3F));
    byte(0x80 | (character & 0x3F));
  } else {
    byte(0xF0 | character >> 18);
    byte(0x80 | (character >> 12 & 0x3F));
    byte(0x80 | (character >> 6 & 0x3F));
    byte(0x80 | (character & 0x3F));
  }
}

void AppendUtf16(char32_t character, std::u16string& text) {
  if (character < 0x10000) {
    text += static_cast<char16_t>(character);
  } else {
    character -= 0x10000;
    text += static_cast<char16_t>(0xD800 | character >> 10);
    text += static_cast<char16_t>(0xDC00 | (character & 0x3FF));
  }
}

// The length of the UTF-8 sequence that `lead` begins, in valid UTF-8.
std::size_t SequenceLength(unsigned char lead) {
  return lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
}

}  // namespace

std::string Utf16ToUtf8(std::u16string_view text) {
  std::string result;
  result.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    char32_t unit = text[i];
    if (IsHighSurrogate(unit) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
      unit = 0x10000 + ((unit - 0xD800) << 10) + (text[++i] - 0xDC00);
    } else if (IsHighSurrogate(unit) || IsLowSurrogate(unit)) {
      unit = kReplacementCharacter;
    }
    AppendUtf8(unit, result);
  }
  return result;
}

// The program's own repair makes the text valid UTF-8 first, the same repair its output
// formats make.
std::u16string Utf8ToUtf16(std::string_view text) {
  const std::string valid = ReplaceInvalidCharacters(text, AllowedCharacters::kUnicode);
  std::u16string result;
  result.reserve(valid.size());
  for (std::size_t i = 0; i < valid.size();) {
    const auto lead = static_cast<unsigned char>(valid[i]);
    const std::size_t length = SequenceLength(lead);
    char32_t character = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) {
      character = character << 6 | (static_cast<unsigned char>(valid[i + k]) & 0x3F);
    }
    AppendUtf16(character, result);
    i += length;
  }
  return result;
}

}  // namespace rumbalis::cli::platform
