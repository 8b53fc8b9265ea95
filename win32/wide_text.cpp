#include "win32/wide_text.h"

#include "unicode/utf16.h"

namespace rumbalis::win32 {

// wchar_t is a UTF-16 unit on Windows.
static_assert(sizeof(wchar_t) == sizeof(char16_t));

std::wstring Widen(std::string_view text) {
  const std::u16string wide = unicode::Utf8ToUtf16(text);
  return std::wstring(wide.begin(), wide.end());
}

std::string Narrow(std::wstring_view text) {
  const std::u16string wide(text.begin(), text.end());
  return unicode::Utf16ToUtf8(wide);
}

}  // namespace rumbalis::win32
