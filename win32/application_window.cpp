#include "win32/application_window.h"

#include <new>

#include "win32/resources.h"

namespace rumbalis::win32 {
namespace {

constexpr wchar_t kWindowClass[] = L"TApplication";

}  // namespace

ApplicationWindow::ApplicationWindow(HINSTANCE instance, const std::wstring& title) {
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = Procedure;
  windowClass.hInstance = instance;
  windowClass.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(kApplicationIcon));
  windowClass.lpszClassName = kWindowClass;
  if (RegisterClassExW(&windowClass) == 0 && GetLastError() != ERROR_CLASS_ALREADY_EXISTS)
    throw std::bad_alloc();
  window_ = CreateWindowExW(0, kWindowClass, title.c_str(),
                            WS_POPUP | WS_CAPTION | WS_CLIPSIBLINGS | WS_SYSMENU | WS_MINIMIZEBOX,
                            0, 0, 0, 0, nullptr, nullptr, instance, this);
  if (window_ == nullptr) throw std::bad_alloc();
  // Shown without ShowWindow, whose first call is the main window's, as the program was asked.
  SetWindowPos(window_, nullptr, 0, 0, 0, 0,
               SWP_SHOWWINDOW | SWP_NOACTIVATE | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER);
}

ApplicationWindow::~ApplicationWindow() {
  if (IsWindow(window_)) DestroyWindow(window_);
}

LRESULT CALLBACK ApplicationWindow::Procedure(HWND window, UINT message, WPARAM wparam,
                                              LPARAM lparam) {
  if (message == WM_NCCREATE) {
    auto* application =
        static_cast<ApplicationWindow*>(reinterpret_cast<CREATESTRUCTW*>(lparam)->lpCreateParams);
    application->window_ = window;
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(application));
  }
  auto* application =
      reinterpret_cast<ApplicationWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (application == nullptr) return DefWindowProcW(window, message, wparam, lparam);
  return application->Handle(message, wparam, lparam);
}

LRESULT ApplicationWindow::Handle(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_ACTIVATE:
      // Clicked in the taskbar: the main window, or the box it shows, takes the activation.
      if (LOWORD(wparam) != WA_INACTIVE && main_ != nullptr && IsWindowVisible(main_)) {
        SetActiveWindow(GetLastActivePopup(main_));
        return 0;
      }
      break;
    case WM_SIZE:
      // Restored after a start minimised: the main window appears for the first time.
      if (wparam == SIZE_RESTORED && main_ != nullptr && !IsWindowVisible(main_))
        ShowWindow(main_, SW_SHOW);
      break;
    case WM_CLOSE:
      // Closed from the taskbar: the main window closes, which ends the program.
      if (main_ != nullptr) PostMessageW(main_, WM_CLOSE, 0, 0);
      return 0;
    case WM_NCDESTROY:
      SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
      window_ = nullptr;
      break;
    default:
      break;
  }
  return DefWindowProcW(window_, message, wparam, lparam);
}

}  // namespace rumbalis::win32
