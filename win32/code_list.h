// The code list (Memo1): Scintilla's own Win32 control, set up as a plain multi-line box. Of the
// system's multi-line edit, Rich Edit and Scintilla, it is the one that stays fast with the
// hundreds of thousands of lines of a long segment: it lays out only the lines in view.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace rumbalis::win32 {

class CodeList {
 public:
  // Registers Scintilla's window class; once, before the first code list is made.
  static void RegisterWindowClass(HINSTANCE instance);
  // The name of the class to make a code list's window of.
  static const wchar_t* WindowClass();

  // Sets up `window`, a window of that class: UTF-8, lines ended by CR LF, no wrapping (the
  // system's rule for a box with a horizontal scroll bar), no margins, both scroll bars always
  // shown, Tab left to the window, the window font.
  CodeList(HWND window, HFONT font, int points_times_100);

  // Each throws std::bad_alloc when the control ran out of memory; the text is then as the
  // control left it. The program's changes keep no undo history.
  void Replace(std::string_view text);
  void Append(std::string_view text);
  void SelectAll();
  // The selection on the clipboard as Unicode text, line ends as they stand.
  void CopySelection();
  std::string Text();

 private:
  LRESULT Send(UINT message, WPARAM wparam = 0, LPARAM lparam = 0);
  void ThrowIfOutOfMemory();

  HWND window_;
};

}  // namespace rumbalis::win32
