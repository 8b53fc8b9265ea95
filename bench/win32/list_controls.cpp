#include "bench/win32/list_controls.h"

#include <richedit.h>

#include <stdexcept>
#include <string>

#include "Scintilla.h"
#include "win32/code_list.h"
#include "win32/wide_text.h"

namespace rumbalis::bench {
namespace {

constexpr DWORD kListStyle = WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_HSCROLL | ES_MULTILINE |
                             ES_AUTOVSCROLL | ES_AUTOHSCROLL;

HWND MakeWindow(const wchar_t* window_class, DWORD style, HWND parent, RECT place, HFONT font) {
  HWND window = CreateWindowExW(WS_EX_CLIENTEDGE, window_class, L"", style, place.left, place.top,
                                place.right - place.left, place.bottom - place.top, parent, nullptr,
                                GetModuleHandleW(nullptr), nullptr);
  if (window == nullptr) throw std::runtime_error("cannot make the control");
  SendMessageW(window, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  return window;
}

// The system's multi-line edit and Rich Edit answer the same messages; text goes in as UTF-16.
class SystemEdit : public ListControl {
 public:
  explicit SystemEdit(HWND window) : window_(window) {}

  void Empty() override { SetWindowTextW(window_, L""); }

  // Into an empty list the text goes whole (the faster way in); otherwise it replaces the empty
  // selection at the end.
  void Append(std::string_view text) override {
    const std::wstring wide = win32::Widen(text);
    const int end = GetWindowTextLengthW(window_);
    if (end == 0) {
      if (!SetWindowTextW(window_, wide.c_str())) throw std::bad_alloc();
      return;
    }
    SendMessageW(window_, EM_SETSEL, end, end);
    SendMessageW(window_, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(wide.c_str()));
  }

  void SelectAll() override { SendMessageW(window_, EM_SETSEL, 0, -1); }
  void CopySelection() override { SendMessageW(window_, WM_COPY, 0, 0); }

  std::size_t LineCount() override {
    return static_cast<std::size_t>(SendMessageW(window_, EM_GETLINECOUNT, 0, 0));
  }

 private:
  HWND window_;
};

std::unique_ptr<ListControl> MakeEdit(HWND parent, RECT place, HFONT font) {
  HWND window = MakeWindow(L"EDIT", kListStyle, parent, place, font);
  SendMessageW(window, EM_SETLIMITTEXT, 0, 0);  // the most the control takes
  return std::make_unique<SystemEdit>(window);
}

std::unique_ptr<ListControl> MakeRichEdit(HWND parent, RECT place, HFONT font) {
  if (LoadLibraryW(L"msftedit.dll") == nullptr) throw std::runtime_error("no msftedit.dll");
  HWND window = MakeWindow(MSFTEDIT_CLASS, kListStyle, parent, place, font);
  // Plain text, one font; set while the control is empty. Without a limit of its own Rich Edit
  // keeps only the first 32,767 characters of a text put in.
  SendMessageW(window, EM_SETTEXTMODE, TM_PLAINTEXT | TM_SINGLELEVELUNDO | TM_SINGLECODEPAGE, 0);
  SendMessageW(window, EM_EXLIMITTEXT, 0, 0x7FFFFFFF);
  return std::make_unique<SystemEdit>(window);
}

class ScintillaList : public ListControl {
 public:
  // `editor_copy`: Copy is the editor's own (SCI_COPY), which copies the text several times
  // before it converts it, instead of the code list's, which takes the selection straight from
  // the editor's text.
  ScintillaList(HWND box, HFONT font, int points_times_100, bool editor_copy)
      : list_(box, font, points_times_100, 0 /* never scrolled by its arrows */),
        editor_(FindWindowExW(box, nullptr, L"Scintilla", nullptr)),
        editor_copy_(editor_copy) {}

  void Empty() override { list_.Replace({}); }
  void Append(std::string_view text) override { list_.Append(text); }
  void SelectAll() override { list_.SelectAll(); }

  void CopySelection() override {
    if (editor_copy_)
      SendMessageW(editor_, SCI_COPY, 0, 0);
    else
      list_.CopySelection();
  }

  std::size_t LineCount() override {
    return static_cast<std::size_t>(SendMessageW(editor_, SCI_GETLINECOUNT, 0, 0));
  }

 private:
  win32::CodeList list_;
  HWND editor_;  // inside the list's box
  bool editor_copy_;
};

std::unique_ptr<ListControl> MakeScintilla(HWND parent, RECT place, HFONT font,
                                           int points_times_100, bool editor_copy) {
  win32::CodeList::RegisterWindowClass(GetModuleHandleW(nullptr));
  HWND box = MakeWindow(win32::CodeList::WindowClass(), WS_CHILD | WS_VISIBLE, parent, place, font);
  return std::make_unique<ScintillaList>(box, font, points_times_100, editor_copy);
}

}  // namespace

std::unique_ptr<ListControl> MakeListControl(std::string_view kind, HWND parent, RECT place,
                                             HFONT font, int points_times_100) {
  if (kind == "edit") return MakeEdit(parent, place, font);
  if (kind == "richedit") return MakeRichEdit(parent, place, font);
  if (kind == "scintilla") return MakeScintilla(parent, place, font, points_times_100, false);
  if (kind == "scintilla-editor-copy")
    return MakeScintilla(parent, place, font, points_times_100, true);
  return nullptr;
}

}  // namespace rumbalis::bench
