/*
 * Converts the text into global memory before opening the clipboard, so a failed allocation or a
 * refused clipboard leaves the old contents in place.
 */
#include "win32/clipboard.h"

#include <new>

#include "window/error_text.h"

namespace rumbalis::win32 {
namespace {

// Another program may hold the clipboard for a moment.
bool OpenClipboardSoon(HWND owner) {
  // Ten tries, 10 ms after each: roughly a tenth of a second before giving up.
  for (int attempt = 0; attempt < 10; ++attempt) {
    if (OpenClipboard(owner)) return true;
    Sleep(10);
  }
  return false;
}

}  // namespace

void PutTextOnClipboard(HWND owner, std::string_view text) {
  const int size = static_cast<int>(text.size());
  // Only counts the UTF-16 units; empty text skips the call, which fails on a zero length.
  const int length = size == 0 ? 0 : MultiByteToWideChar(CP_UTF8, 0, text.data(), size, nullptr, 0);
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, (static_cast<SIZE_T>(length) + 1) * sizeof(wchar_t));
  if (memory == nullptr) throw std::bad_alloc();
  auto* wide = static_cast<wchar_t*>(GlobalLock(memory));
  if (length > 0) MultiByteToWideChar(CP_UTF8, 0, text.data(), size, wide, length);
  wide[length] = L'\0';
  GlobalUnlock(memory);
  if (!OpenClipboardSoon(owner)) {
    GlobalFree(memory);
    throw window::ClipboardRefused();
  }
  EmptyClipboard();
  // Once taken, the memory is the clipboard's.
  const bool taken = SetClipboardData(CF_UNICODETEXT, memory) != nullptr;
  CloseClipboard();
  // A handle the clipboard did not take is still this function's to free.
  if (!taken) {
    GlobalFree(memory);
    throw std::bad_alloc();
  }
}

}  // namespace rumbalis::win32
