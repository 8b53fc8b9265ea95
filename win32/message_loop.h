// The program's message loop, and the window shown as the program was asked to show it.
#pragma once

#include "win32/unit7.h"

namespace rumbalis::win32 {

// The show command that `requested` (the one the program was started with) gives the main
// window: maximised, minimised without activation, or at its designed place and size.
int MainWindowShowCommand(int requested);

// Shows the window and takes one message at a time until it is closed: the window's own keys
// first, then the control's. Returns the program's exit status.
int RunMessageLoop(TForm1& form, int show_command);

}  // namespace rumbalis::win32
