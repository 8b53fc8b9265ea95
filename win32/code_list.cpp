#include "win32/code_list.h"

#include <algorithm>
#include <new>

#include "Scintilla.h"
#include "win32/clipboard.h"
#include "win32/wide_text.h"
#include "window/code_list_scrolling.h"

namespace rumbalis::win32 {
namespace {

constexpr wchar_t kBoxClass[] = L"RumbalisCodeList";
// A scroll bar is set only when what it shows changes: the system redraws it at every setting,
// which costs more than the rest of an update of the list. `shown` is what it was set to last (a
// page of 0 before the first setting: a page is never less than 1). A bar with nothing to scroll
// is greyed in so many words: wine's greys a bar only when it had something to scroll before.
void ShowScrollInfo(HWND bar, SCROLLINFO& shown, const SCROLLINFO& wanted) {
  if (shown.nPage == wanted.nPage && shown.nMin == wanted.nMin && shown.nMax == wanted.nMax &&
      shown.nPos == wanted.nPos)
    return;
  shown = wanted;
  SetScrollInfo(bar, SB_CTL, &wanted, TRUE);
  const bool scrolls = wanted.nMax - wanted.nMin + 1 > static_cast<int>(wanted.nPage);
  EnableScrollBar(bar, SB_CTL, scrolls ? ESB_ENABLE_BOTH : ESB_DISABLE_BOTH);
}

HWND MakeChild(HWND parent, const wchar_t* window_class, DWORD style) {
  HWND child = CreateWindowExW(0, window_class, L"", WS_CHILD | WS_VISIBLE | style, 0, 0, 0, 0,
                               parent, nullptr, GetModuleHandleW(nullptr), nullptr);
  if (child == nullptr) throw std::bad_alloc();
  return child;
}

}  // namespace

void CodeList::RegisterWindowClass(HINSTANCE instance) {
  if (!Scintilla_RegisterClasses(instance)) throw std::bad_alloc();
  WNDCLASSEXW box{};
  box.cbSize = sizeof box;
  box.lpfnWndProc = BoxProcedure;
  box.hInstance = instance;
  box.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // IDC_ARROW
  // The corner between the two scroll bars.
  box.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  box.lpszClassName = kBoxClass;
  if (RegisterClassExW(&box) == 0 && GetLastError() != ERROR_CLASS_ALREADY_EXISTS)
    throw std::bad_alloc();
}

const wchar_t* CodeList::WindowClass() {
  return kBoxClass;
}

CodeList::CodeList(HWND box, HFONT font, int points_times_100, int average_character_width)
    : box_(box), average_character_width_(average_character_width) {
  editor_ = MakeChild(box_, L"Scintilla", 0);
  vertical_ = MakeChild(box_, L"SCROLLBAR", SBS_VERT);
  horizontal_ = MakeChild(box_, L"SCROLLBAR", SBS_HORZ);
  SetWindowLongPtrW(box_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  // The editor, which takes the focus, bears the box's name: a screen reader names a Scintilla
  // editor by the window text that the system keeps for it, which the editor's own text (the
  // lines) leaves alone. Kept past the editor, whose procedure would take it for its lines.
  wchar_t name[256] = {};
  InternalGetWindowText(box_, name, 256);
  DefWindowProcW(editor_, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(name));

  Send(SCI_SETVSCROLLBAR, FALSE);
  Send(SCI_SETHSCROLLBAR, FALSE);
  Send(SCI_SETCODEPAGE, SC_CP_UTF8);
  Send(SCI_SETEOLMODE, SC_EOL_CRLF);
  Send(SCI_SETWRAPMODE, SC_WRAP_NONE);
  for (int margin = 0; margin < Send(SCI_GETMARGINS); ++margin)
    Send(SCI_SETMARGINWIDTHN, margin, 0);
  // The lines in view keep their layouts between paints, for MeasureLinesInView.
  Send(SCI_SETLAYOUTCACHE, SC_CACHE_PAGE);
  // The window font: its family, and its size in points at this screen's density.
  LOGFONTW shown{};
  GetObjectW(font, sizeof shown, &shown);
  const std::string family = Narrow(shown.lfFaceName);
  Send(SCI_STYLESETFONT, STYLE_DEFAULT, reinterpret_cast<LPARAM>(family.c_str()));
  Send(SCI_STYLESETSIZEFRACTIONAL, STYLE_DEFAULT, points_times_100);
  ShowSystemColours();
  Layout();
}

void CodeList::Replace(std::string_view text) {
  Send(SCI_SETUNDOCOLLECTION, FALSE);
  Send(SCI_CLEARALL);
  widest_line_ = 0;  // the new text's lines are measured as they are drawn
  Append(text);
}

void CodeList::Append(std::string_view text) {
  Send(SCI_SETUNDOCOLLECTION, FALSE);
  Send(SCI_APPENDTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()));
  Send(SCI_EMPTYUNDOBUFFER);
  Send(SCI_SETUNDOCOLLECTION, TRUE);
  ThrowIfOutOfMemory();
  ShowScrollState();
}

void CodeList::SelectAll() {
  Send(SCI_SELECTALL);
}

// The selection goes on the clipboard straight from the editor's text: the editor's own Copy
// copies a long list several times over before it converts it.
void CodeList::CopySelection() {
  const auto start = Send(SCI_GETSELECTIONSTART);
  const auto end = Send(SCI_GETSELECTIONEND);
  // A single, empty selection leaves the clipboard as it was, as the system's boxes do.
  if (end <= start) return;
  const auto* text = reinterpret_cast<const char*>(Send(SCI_GETRANGEPOINTER, start, end - start));
  PutTextOnClipboard(editor_, {text, static_cast<std::size_t>(end - start)});
}

std::string CodeList::Text() {
  std::string text(static_cast<std::size_t>(Send(SCI_GETLENGTH)), '\0');
  Send(SCI_GETTEXT, text.size() + 1, reinterpret_cast<LPARAM>(text.data()));
  return text;
}

LRESULT CALLBACK CodeList::BoxProcedure(HWND box, UINT message, WPARAM wparam, LPARAM lparam) {
  auto* list = reinterpret_cast<CodeList*>(GetWindowLongPtrW(box, GWLP_USERDATA));
  if (list == nullptr) return DefWindowProcW(box, message, wparam, lparam);
  return list->Handle(message, wparam, lparam);
}

LRESULT CodeList::Handle(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_SIZE:
      Layout();
      return 0;
    case WM_SETFOCUS:
      SetFocus(editor_);  // the box is one control: the editor inside takes the keys
      return 0;
    case WM_NOTIFY: {
      const auto* notice = reinterpret_cast<const SCNotification*>(lparam);
      if (notice->nmhdr.hwndFrom != editor_) return 0;
      if (notice->nmhdr.code == SCN_UPDATEUI) ShowScrollState();
      if (notice->nmhdr.code == SCN_PAINTED) MeasureLinesInView();
      return 0;
    }
    case WM_SYSCOLORCHANGE:
      ShowSystemColours();
      return SendMessageW(editor_, message, wparam, lparam);
    case WM_VSCROLL:
      Scroll(SB_VERT, LOWORD(wparam));
      return 0;
    case WM_HSCROLL:
      Scroll(SB_HORZ, LOWORD(wparam));
      return 0;
    // The box's text is the editor's, for whoever reads it as a window's text.
    case WM_GETTEXT:
    case WM_GETTEXTLENGTH:
      return SendMessageW(editor_, message, wparam, lparam);
    case WM_NCDESTROY:
      SetWindowLongPtrW(box_, GWLP_USERDATA, 0);
      break;
    default:
      break;
  }
  return DefWindowProcW(box_, message, wparam, lparam);
}

// The editor fills the box but for the scroll bars at its right and bottom edges.
void CodeList::Layout() {
  RECT area;
  GetClientRect(box_, &area);
  const int bar_width = GetSystemMetrics(SM_CXVSCROLL);
  const int bar_height = GetSystemMetrics(SM_CYHSCROLL);
  const int width = std::max(0, static_cast<int>(area.right) - bar_width);
  const int height = std::max(0, static_cast<int>(area.bottom) - bar_height);
  MoveWindow(editor_, 0, 0, width, height, TRUE);
  MoveWindow(vertical_, width, 0, bar_width, height, TRUE);
  MoveWindow(horizontal_, 0, height, width, bar_height, TRUE);
  ShowScrollState();
}

// The scroll bars' ranges, pages and positions from the editor's: lines vertically, pixels
// horizontally. A bar with nothing to scroll is greyed, not hidden.
void CodeList::ShowScrollState() {
  RECT area;
  GetClientRect(editor_, &area);
  SCROLLINFO lines{sizeof lines, SIF_ALL | SIF_DISABLENOSCROLL, 0, 0, 0, 0, 0};
  lines.nMax = static_cast<int>(Send(SCI_GETLINECOUNT)) - 1;
  lines.nPage = static_cast<UINT>(std::max<LRESULT>(Send(SCI_LINESONSCREEN), 1));
  lines.nPos = static_cast<int>(Send(SCI_GETFIRSTVISIBLELINE));
  ShowScrollInfo(vertical_, vertical_shown_, lines);
  // Horizontally, the widest line drawn since the program put the text in, or further where
  // the caret has taken the view.
  const int width_in_view = std::max(static_cast<int>(area.right), 1);
  const int offset = static_cast<int>(Send(SCI_GETXOFFSET));
  SCROLLINFO columns{sizeof columns, SIF_ALL | SIF_DISABLENOSCROLL, 0, 0, 0, 0, 0};
  columns.nPage = static_cast<UINT>(width_in_view);
  columns.nMax = std::max({widest_line_, offset + width_in_view, 1}) - 1;
  columns.nPos = offset;
  ShowScrollInfo(horizontal_, horizontal_shown_, columns);
}

// Scintilla tracks the widest line it draws only for scroll bars of its own; the box measures the
// lines just drawn itself, from the layouts of the paint, as the editor would. A line's width is
// up to the caret behind its last character, and the editor's right margin.
void CodeList::MeasureLinesInView() {
  const auto first = Send(SCI_GETFIRSTVISIBLELINE);
  const auto end = std::min(first + Send(SCI_LINESONSCREEN) + 1, Send(SCI_GETLINECOUNT));
  const auto offset = Send(SCI_GETXOFFSET);
  const auto behind = Send(SCI_GETCARETWIDTH) + Send(SCI_GETMARGINRIGHT);
  LRESULT widest = widest_line_;
  for (auto line = first; line < end; ++line) {
    const auto x = Send(SCI_POINTXFROMPOSITION, 0, Send(SCI_GETLINEENDPOSITION, line));
    widest = std::max(widest, x + offset + behind);
  }
  if (widest == widest_line_) return;
  widest_line_ = static_cast<int>(widest);
  ShowScrollState();
}

// The system's colours of a multi-line box: the text in the window colours, the selection in
// the highlight colours while the list has the focus; without the focus the selection shows as
// the rest of the text, as the system's box hides its selection.
void CodeList::ShowSystemColours() {
  const auto opaque = [](int index) {
    return static_cast<LPARAM>(GetSysColor(index) | 0xFF000000u);  // Scintilla's colours: ABGR
  };
  Send(SCI_STYLESETFORE, STYLE_DEFAULT, static_cast<LPARAM>(GetSysColor(COLOR_WINDOWTEXT)));
  Send(SCI_STYLESETBACK, STYLE_DEFAULT, static_cast<LPARAM>(GetSysColor(COLOR_WINDOW)));
  Send(SCI_STYLECLEARALL);
  Send(SCI_SETELEMENTCOLOUR, SC_ELEMENT_SELECTION_TEXT, opaque(COLOR_HIGHLIGHTTEXT));
  Send(SCI_SETELEMENTCOLOUR, SC_ELEMENT_SELECTION_BACK, opaque(COLOR_HIGHLIGHT));
  Send(SCI_SETELEMENTCOLOUR, SC_ELEMENT_SELECTION_INACTIVE_TEXT, opaque(COLOR_WINDOWTEXT));
  Send(SCI_SETELEMENTCOLOUR, SC_ELEMENT_SELECTION_INACTIVE_BACK, opaque(COLOR_WINDOW));
  Send(SCI_SETELEMENTCOLOUR, SC_ELEMENT_CARET, opaque(COLOR_WINDOWTEXT));
}

// A click or drag on a scroll bar moves the editor's view, by the steps of every window's code
// list (window/code_list_scrolling.h).
void CodeList::Scroll(int bar, int request) {
  const HWND control = bar == SB_VERT ? vertical_ : horizontal_;
  SCROLLINFO info{sizeof info, SIF_ALL, 0, 0, 0, 0, 0};
  GetScrollInfo(control, SB_CTL, &info);
  const int page = std::max(static_cast<int>(info.nPage), 1);  // lines or pixels in view
  const int step = bar == SB_VERT ? 1 : window::HorizontalArrowStep(average_character_width_);
  const int page_step =
      bar == SB_VERT ? page : window::HorizontalPageStep(page, average_character_width_);
  int position = info.nPos;
  switch (request) {
    case SB_LINEUP:
      position -= step;
      break;
    case SB_LINEDOWN:
      position += step;
      break;
    case SB_PAGEUP:
      position -= page_step;
      break;
    case SB_PAGEDOWN:
      position += page_step;
      break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION:
      position = info.nTrackPos;
      break;
    case SB_TOP:
      position = info.nMin;
      break;
    case SB_BOTTOM:
      position = info.nMax;
      break;
    default:
      return;
  }
  position = std::clamp(position, info.nMin, std::max(info.nMin, info.nMax - page + 1));
  Send(bar == SB_VERT ? SCI_SETFIRSTVISIBLELINE : SCI_SETXOFFSET, position);
  ShowScrollState();
}

LRESULT CodeList::Send(UINT message, WPARAM wparam, LPARAM lparam) {
  return SendMessageW(editor_, message, wparam, lparam);
}

// Scintilla catches the std::bad_alloc of a change it could not make and keeps it as its status.
void CodeList::ThrowIfOutOfMemory() {
  if (Send(SCI_GETSTATUS) != SC_STATUS_BADALLOC) return;
  Send(SCI_SETSTATUS, SC_STATUS_OK);
  throw std::bad_alloc();
}

}  // namespace rumbalis::win32
