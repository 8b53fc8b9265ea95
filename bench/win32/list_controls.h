// The controls that could serve as the Windows window's code list, each set up as that list is
// (plain text, lines ended by CR LF, no wrapping, both scroll bars) and driven as the window's
// commands drive it.
#pragma once

#include <windows.h>

#include <cstddef>
#include <memory>
#include <string_view>

namespace rumbalis::bench {

class ListControl {
 public:
  virtual ~ListControl() = default;

  virtual void Empty() = 0;
  // `text` is UTF-8, every line ended by CR LF.
  virtual void Append(std::string_view text) = 0;
  virtual void SelectAll() = 0;
  virtual void CopySelection() = 0;
  // Counted as the control counts them: a list that ends with a line break has an empty last
  // line.
  virtual std::size_t LineCount() = 0;
};

// `kind` is "edit" (the system's multi-line edit), "richedit" (Rich Edit 4.1, msftedit.dll),
// "scintilla" (Scintilla's Win32 control, as win32/code_list.cpp sets it up) or
// "scintilla-own-copy" (the same, but its Copy converts the editor's text onto the clipboard
// itself); null for another name. The control is made at `place` in `parent`, in `font`, whose size
// is `points_times_100` hundredths of a point.
std::unique_ptr<ListControl> MakeListControl(std::string_view kind, HWND parent, RECT place,
                                             HFONT font, int points_times_100);

}  // namespace rumbalis::bench
