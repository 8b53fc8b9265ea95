// The error box: the system's message box with the stop sign and OK, titled with the application
// title, modal for the whole program.
#pragma once

#include <windows.h>

#include <string_view>

namespace rumbalis::win32 {

// Shows `message` (UTF-8) over `owner`, which takes no input while the box is open; a drag under
// way is cancelled first. Once the box is closed, the window that was active is active again
// and the control that had the keyboard focus has it again.
void ShowErrorBox(HWND owner, std::wstring_view title, std::string_view message);

}  // namespace rumbalis::win32
