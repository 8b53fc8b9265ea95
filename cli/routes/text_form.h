// How a file's characters are laid out in its bytes, as far as telling its kind and reading
// it need to know: one byte a character or more (UTF-8 and the single-byte code pages, where
// every ASCII character is its own byte), or UTF-16 in either byte order. It is told from the
// first bytes, as XML tells a document's encoding before it reads its declaration: a byte
// order mark, or else a first character that is ASCII beside a zero byte.
#pragma once

#include <cstddef>
#include <string_view>

namespace rumbalis::cli {

enum class TextForm { kBytes, kUtf16LittleEndian, kUtf16BigEndian };

struct TextStart {
  TextForm Form = TextForm::kBytes;
  std::size_t MarkSize = 0;  // the byte order mark's bytes (UTF-8's three, UTF-16's two), or 0
};

// The form of a file that begins with `first` (three bytes at least, unless the file is
// shorter).
TextStart TextStartOf(std::string_view first);

// The bytes of one character unit: 1, or 2 in UTF-16.
inline std::size_t UnitSize(TextForm form) {
  return form == TextForm::kBytes ? 1 : 2;
}

// The ASCII character of the unit at `bytes`' start (UnitSize bytes), or 0 when it is not
// one: a UTF-16 unit beyond U+007F, or a byte beyond 0x7F.
char AsciiUnit(std::string_view bytes, TextForm form);

// A blank that may come before a file's content: space, tab, carriage return, line feed.
inline bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// `text` without the blanks at either end, as XML Schema reads a number or a link.
inline std::string_view WithoutBlanksAtEnds(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  const std::size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) + 1 - first);
}

}  // namespace rumbalis::cli
