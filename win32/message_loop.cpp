/*
 * Shows the window, then pumps the thread's messages, offering each to the form before it is
 * translated and dispatched.
 */
#include "win32/message_loop.h"

namespace rumbalis::win32 {
namespace {

void Show(HWND main, HWND owner, int show_command) {
  switch (show_command) {
    case SW_SHOWMAXIMIZED:
      ShowWindow(main, SW_SHOWMAXIMIZED);
      break;
    case SW_SHOWMINNOACTIVE:
    case SW_SHOWMINIMIZED:
    case SW_MINIMIZE:
      ShowWindow(owner, SW_SHOWMINNOACTIVE);
      break;
    default:
      ShowWindow(main, SW_SHOWNORMAL);
      break;
  }
}

}  // namespace

int RunMessageLoop(TForm1& form, HWND owner, int show_command) {
  Show(form.Handle(), owner, show_command);
  MSG message;
  // GetMessageW gives 0 for WM_QUIT, which the form posts when it is destroyed, and -1 on failure;
  // both end the loop.
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    if (form.HandleDialogKey(message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return 0;
}

}  // namespace rumbalis::win32
