/*
 * Notes the active window and the focus before the modal box takes both, then gives each back if
 * its window still exists.
 */
#include "win32/error_box.h"

#include <string>

#include "win32/wide_text.h"

namespace rumbalis::win32 {

void ShowErrorBox(HWND owner, std::wstring_view title, std::string_view message) {
  // Done before the focus is noted, so that what is given back is the focus left after the
  // cancelled drag.
  if (HWND capturing = GetCapture()) SendMessageW(capturing, WM_CANCELMODE, 0, 0);
  HWND active = GetActiveWindow();
  HWND focused = GetFocus();
  const std::wstring text = Widen(message);
  const std::wstring caption(title);
  // Application-modal: the owner is disabled while the box is open.
  MessageBoxW(active != nullptr ? active : owner, text.c_str(), caption.c_str(),
              MB_OK | MB_ICONSTOP | MB_APPLMODAL);
  if (active != nullptr && IsWindow(active)) SetActiveWindow(active);
  if (focused != nullptr && IsWindow(focused)) SetFocus(focused);
}

}  // namespace rumbalis::win32
