#include "cli/platform/utf8_stream.h"

#include <utility>

#include "unicode/utf16.h"

namespace rumbalis::cli::platform {
namespace {

bool IsContinuationByte(unsigned char byte) {
  return byte >= 0x80 && byte < 0xC0;
}

// The length that a first byte gives its character (1 for a byte that begins none).
std::size_t DeclaredLength(unsigned char byte) {
  return byte < 0xC0 ? 1 : byte < 0xE0 ? 2 : byte < 0xF0 ? 3 : byte < 0xF8 ? 4 : 1;
}

// How many bytes at the end of `text` begin a character that they do not complete. Whatever
// comes after them, they begin where a character of the whole text begins: no character takes
// in a first byte of another, so the text before them converts alone as it does in the whole.
std::size_t CutShortEnd(std::string_view text) {
  for (std::size_t back = 1; back <= 3 && back <= text.size(); ++back) {
    const auto byte = static_cast<unsigned char>(text[text.size() - back]);
    if (IsContinuationByte(byte)) continue;
    return DeclaredLength(byte) > back ? back : 0;
  }
  return 0;
}

}  // namespace

// What is kept changes only once the conversion has succeeded: a failure (no memory) loses no
// byte.
std::u16string Utf8Stream::Convert(std::string_view piece) {
  std::string text;
  text.reserve(kept_.size() + piece.size());
  text.append(kept_).append(piece);
  const std::size_t whole = text.size() - CutShortEnd(text);
  std::u16string converted = unicode::Utf8ToUtf16(std::string_view(text).substr(0, whole));
  kept_.assign(text, whole);
  return converted;
}

std::string Utf8Stream::TakeKept() {
  return std::exchange(kept_, {});
}

std::u16string Utf8Stream::Finish() {
  std::u16string rest = unicode::Utf8ToUtf16(kept_);
  kept_.clear();
  return rest;
}

}  // namespace rumbalis::cli::platform
