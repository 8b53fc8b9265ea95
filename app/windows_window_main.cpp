// Rumbalis.exe: the program with its one window, on Windows. It reads no command line; the show
// command it was started with says whether the window opens maximised or minimised.
#include <windows.h>

#include <exception>

#include "core/arithmetic/float_environment.h"
#include "win32/application_title.h"
#include "win32/application_window.h"
#include "win32/message_loop.h"
#include "win32/unit7.h"
#include "win32/wide_text.h"
#include "window/error_text.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show_command) {
  rumbalis::PutFloatingPointEnvironmentInForce();
  const std::wstring title = rumbalis::win32::ApplicationTitle();
  try {
    rumbalis::win32::ApplicationWindow application(instance, title);
    TForm1 Form1(instance, title, application.Handle());
    application.SetMainWindow(Form1.Handle());
    return rumbalis::win32::RunMessageLoop(Form1, application.Handle(), show_command);
  } catch (const std::exception&) {
    // The window could not even be made: the system is out of memory or of window handles.
    const std::wstring message = rumbalis::win32::Widen(rumbalis::window::kOutOfMemoryText);
    MessageBoxW(nullptr, message.c_str(), title.c_str(), MB_OK | MB_ICONSTOP);
    return 1;
  }
}
