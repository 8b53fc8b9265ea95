// The code list (Memo1): Scintilla's own Win32 control, set up as a plain multi-line box. Of the
// system's multi-line edit, Rich Edit and Scintilla, it is the one that stays fast with the
// hundreds of thousands of lines of a long segment: it lays out only the lines in view.
//
// The box is a frame of its own holding the editor and the system's two scroll bars, which stay
// shown and are greyed while there is nothing to scroll, as in the system's multi-line boxes:
// Scintilla would hide them.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace rumbalis::win32 {

class CodeList {
 public:
  // Registers the box's window class and Scintilla's; once, before the first code list is made.
  static void RegisterWindowClass(HINSTANCE instance);
  // The name of the class to make a code list's window of.
  static const wchar_t* WindowClass();

  // Fills `box`, a window of that class, with the editor and its scroll bars: UTF-8, lines ended
  // by CR LF, no wrapping (the system's rule for a box with a horizontal scroll bar), no
  // margins, Tab left to the window, the window font (its average character is what a
  // horizontal arrow moves the list), the system's colours (the selection in the highlight
  // colours while the list has the focus); the editor made with the box's name, which screen
  // readers read as the list's. The horizontal scroll bar reaches the end of the widest line
  // drawn since the program last replaced the text. Throws std::bad_alloc when the system
  // cannot.
  CodeList(HWND box, HFONT font, int points_times_100, int average_character_width);
  CodeList(const CodeList&) = delete;
  CodeList& operator=(const CodeList&) = delete;

  // Each throws std::bad_alloc when the editor ran out of memory; the text is then as the
  // editor left it. The program's changes keep no undo history.
  void Replace(std::string_view text);
  void Append(std::string_view text);
  void SelectAll();
  // The selection on the clipboard as Unicode text, line ends as they stand. Throws
  // std::bad_alloc or window::ClipboardRefused (the clipboard taken by another program).
  void CopySelection();
  std::string Text();

 private:
  static LRESULT CALLBACK BoxProcedure(HWND box, UINT message, WPARAM wparam, LPARAM lparam);
  LRESULT Handle(UINT message, WPARAM wparam, LPARAM lparam);
  void Layout();
  void ShowScrollState();
  void MeasureLinesInView();
  void ShowSystemColours();
  void Scroll(int bar, int request);

  LRESULT Send(UINT message, WPARAM wparam = 0, LPARAM lparam = 0);
  void ThrowIfOutOfMemory();

  HWND box_;
  HWND editor_ = nullptr;
  HWND vertical_ = nullptr;
  HWND horizontal_ = nullptr;
  int average_character_width_ = 0;  // the list font's, in pixels
  int widest_line_ = 0;              // of those drawn, in pixels
  SCROLLINFO vertical_shown_{};      // what each bar was set to last
  SCROLLINFO horizontal_shown_{};
};

}  // namespace rumbalis::win32
