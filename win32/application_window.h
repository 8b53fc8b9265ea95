// The application's own window. Never seen itself (it has no size), it owns the main window and
// is the program's taskbar entry, with the application title and the application icon, where
// the main window's caption and icon are the form's own. Minimising the main window minimises
// it, which hides the main window with it; restored from the taskbar, it shows the main window
// again.
#pragma once

#include <windows.h>

#include <string>

namespace rumbalis::win32 {

class ApplicationWindow {
 public:
  // Made visible at once, without activation. Throws std::bad_alloc when the system cannot
  // make it.
  ApplicationWindow(HINSTANCE instance, const std::wstring& title);
  ~ApplicationWindow();
  ApplicationWindow(const ApplicationWindow&) = delete;
  ApplicationWindow& operator=(const ApplicationWindow&) = delete;

  HWND Handle() const { return window_; }
  // The main window, which this window activates when it is itself activated.
  void SetMainWindow(HWND main) { main_ = main; }

 private:
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
  LRESULT Handle(UINT message, WPARAM wparam, LPARAM lparam);

  HWND window_ = nullptr;
  HWND main_ = nullptr;
};

}  // namespace rumbalis::win32
