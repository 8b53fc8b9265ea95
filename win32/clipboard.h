// The clipboard, as the code list's Copy uses it.
#pragma once

#include <windows.h>

#include <string_view>

namespace rumbalis::win32 {

// Puts UTF-8 `text` on the clipboard as Unicode text (CF_UNICODETEXT), converted once, straight
// into the clipboard's memory. Throws std::bad_alloc when there is no memory for it, and
// window::ClipboardRefused when the clipboard stays taken by another program.
void PutTextOnClipboard(HWND owner, std::string_view text);

}  // namespace rumbalis::win32
