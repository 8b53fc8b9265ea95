/*
 * Tells from a file's first bytes whether it is UTF-16 or byte-based text, then reads single units
 * as ASCII under the form found.
 */
#include "cli/routes/text_form.h"

namespace rumbalis::cli {
namespace {

// A character that a route file may begin with after its blanks, in any of its kinds.
bool IsPrintableAscii(unsigned char c) {
  return (c >= 0x20 && c < 0x7F) || IsBlank(static_cast<char>(c));
}

}  // namespace

TextStart TextStartOf(std::string_view first) {
  if (first.starts_with("\xEF\xBB\xBF")) return {TextForm::kBytes, 3};
  if (first.starts_with("\xFF\xFE")) return {TextForm::kUtf16LittleEndian, 2};
  if (first.starts_with("\xFE\xFF")) return {TextForm::kUtf16BigEndian, 2};
  if (first.size() >= 2) {
    const auto a = static_cast<unsigned char>(first[0]);
    const auto b = static_cast<unsigned char>(first[1]);
    // Without a mark, "<" written as 3C 00 is little-endian and as 00 3C big-endian; two zero or
    // two nonzero bytes fall through to kBytes.
    if (a != 0 && b == 0 && IsPrintableAscii(a)) return {TextForm::kUtf16LittleEndian, 0};
    if (a == 0 && b != 0 && IsPrintableAscii(b)) return {TextForm::kUtf16BigEndian, 0};
  }
  return {};
}

char AsciiUnit(std::string_view bytes, TextForm form) {
  // A unit cut short gives 0, like a character beyond ASCII, and the indexing below stays in
  // range.
  if (bytes.size() < UnitSize(form)) return 0;
  unsigned char c = 0;
  switch (form) {
    case TextForm::kBytes:
      c = static_cast<unsigned char>(bytes[0]);
      break;
    case TextForm::kUtf16LittleEndian:
      // The high byte must be zero: U+013C has the low byte 3C and would otherwise pass for "<".
      if (bytes[1] != 0) return 0;
      c = static_cast<unsigned char>(bytes[0]);
      break;
    case TextForm::kUtf16BigEndian:
      if (bytes[0] != 0) return 0;
      c = static_cast<unsigned char>(bytes[1]);
      break;
  }
  return c < 0x80 ? static_cast<char>(c) : 0;
}

}  // namespace rumbalis::cli
