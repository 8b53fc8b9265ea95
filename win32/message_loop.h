// The program's message loop, and the window shown as the program was asked to show it.
#pragma once

#include <windows.h>

#include "win32/unit7.h"

namespace rumbalis::win32 {

// Shows the main window as the program was started to show it (`show_command`, WinMain's):
// maximised, or, for a start minimised, the program minimised to its taskbar entry (`owner`)
// with the window appearing once it is restored; otherwise at its designed place and size.
// Then takes one message at a time until the window is closed: the window's own keys first,
// then the control's. Returns the program's exit status.
int RunMessageLoop(TForm1& form, HWND owner, int show_command);

}  // namespace rumbalis::win32
