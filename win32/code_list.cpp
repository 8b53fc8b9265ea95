#include "win32/code_list.h"

#include <commctrl.h>

#include <new>
#include <utility>

#include "Scintilla.h"
#include "win32/wide_text.h"

namespace rumbalis::win32 {
namespace {

// Scintilla hides a scroll bar while there is nothing to scroll; the system's multi-line boxes
// keep both shown and grey them. Each message that may have hidden one shows it again, greyed.
LRESULT CALLBACK KeepScrollBarsShown(HWND window, UINT message, WPARAM wparam, LPARAM lparam,
                                     UINT_PTR, DWORD_PTR) {
  static bool showing = false;  // showing a bar resizes the box, which comes back here
  const LRESULT result = DefSubclassProc(window, message, wparam, lparam);
  if (!showing && message != WM_NCDESTROY) {
    showing = true;
    for (const auto& [bar, style] : {std::pair{SB_VERT, WS_VSCROLL}, {SB_HORZ, WS_HSCROLL}}) {
      if ((GetWindowLongPtrW(window, GWL_STYLE) & style) != 0) continue;
      SCROLLINFO info{};
      info.cbSize = sizeof info;
      info.fMask = SIF_ALL;
      GetScrollInfo(window, bar, &info);
      ShowScrollBar(window, bar, TRUE);
      info.fMask = SIF_ALL | SIF_DISABLENOSCROLL;
      SetScrollInfo(window, bar, &info, TRUE);
    }
    showing = false;
  }
  return result;
}

}  // namespace

void CodeList::RegisterWindowClass(HINSTANCE instance) {
  if (!Scintilla_RegisterClasses(instance)) throw std::bad_alloc();
}

const wchar_t* CodeList::WindowClass() {
  return L"Scintilla";
}

CodeList::CodeList(HWND window, HFONT font, int points_times_100) : window_(window) {
  Send(SCI_SETCODEPAGE, SC_CP_UTF8);
  Send(SCI_SETEOLMODE, SC_EOL_CRLF);
  Send(SCI_SETWRAPMODE, SC_WRAP_NONE);
  for (int margin = 0; margin < Send(SCI_GETMARGINS); ++margin)
    Send(SCI_SETMARGINWIDTHN, margin, 0);
  // The horizontal scroll range follows the longest line drawn so far.
  Send(SCI_SETSCROLLWIDTH, 1);
  Send(SCI_SETSCROLLWIDTHTRACKING, TRUE);
  // The window font: its family, and its size in points at this screen's density.
  LOGFONTW shown{};
  GetObjectW(font, sizeof shown, &shown);
  const std::string family = Narrow(shown.lfFaceName);
  Send(SCI_STYLESETFONT, STYLE_DEFAULT, reinterpret_cast<LPARAM>(family.c_str()));
  Send(SCI_STYLESETSIZEFRACTIONAL, STYLE_DEFAULT, points_times_100);
  Send(SCI_STYLECLEARALL);
  SetWindowSubclass(window_, KeepScrollBarsShown, 0, 0);
}

void CodeList::Replace(std::string_view text) {
  Send(SCI_SETUNDOCOLLECTION, FALSE);
  Send(SCI_CLEARALL);
  Append(text);
}

void CodeList::Append(std::string_view text) {
  Send(SCI_SETUNDOCOLLECTION, FALSE);
  Send(SCI_APPENDTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()));
  Send(SCI_EMPTYUNDOBUFFER);
  Send(SCI_SETUNDOCOLLECTION, TRUE);
  ThrowIfOutOfMemory();
}

void CodeList::SelectAll() {
  Send(SCI_SELECTALL);
}

void CodeList::CopySelection() {
  Send(SCI_COPY);
  ThrowIfOutOfMemory();
}

std::string CodeList::Text() {
  std::string text(static_cast<std::size_t>(Send(SCI_GETLENGTH)), '\0');
  Send(SCI_GETTEXT, text.size() + 1, reinterpret_cast<LPARAM>(text.data()));
  return text;
}

LRESULT CodeList::Send(UINT message, WPARAM wparam, LPARAM lparam) {
  return SendMessageW(window_, message, wparam, lparam);
}

// Scintilla catches the std::bad_alloc of a change it could not make and keeps it as its status.
void CodeList::ThrowIfOutOfMemory() {
  if (Send(SCI_GETSTATUS) != SC_STATUS_BADALLOC) return;
  Send(SCI_SETSTATUS, SC_STATUS_OK);
  throw std::bad_alloc();
}

}  // namespace rumbalis::win32
