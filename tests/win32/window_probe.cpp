// What the window tests read from inside Windows, for the driver that types into the window
// from outside (window_test.py): the window's place, state and focus, its controls' places and
// texts, an open error box, and the clipboard. Prints UTF-8 with the line ends as they stand.
//   window_probe window | controls | text NAME | error-box | clipboard
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdio>
#include <iterator>
#include <string>
#include <string_view>

#include "unit7_layout.h"  // the controls' names, in the order that gives their identifiers
#include "win32/wide_text.h"

namespace {

constexpr int kFirstControlId = 100;  // as win32/unit7.cpp numbers them

void Print(std::wstring_view text) {
  const std::string bytes = rumbalis::win32::Narrow(text);
  fwrite(bytes.data(), 1, bytes.size(), stdout);
}

std::wstring TextOf(HWND window) {
  const auto length = SendMessageW(window, WM_GETTEXTLENGTH, 0, 0);
  std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
  const auto copied =
      SendMessageW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()));
  text.resize(static_cast<std::size_t>(copied));
  return text;
}

HWND MainWindow() {
  return FindWindowW(L"TForm1", nullptr);
}

const wchar_t* NameOf(HWND control) {
  const int index = GetDlgCtrlID(control) - kFirstControlId;
  if (control == nullptr || index < 0 ||
      index >= static_cast<int>(std::size(rumbalis::win32::kControlDesigns)))
    return L"-";
  return rumbalis::win32::kControlDesigns[index].name;
}

HWND ControlNamed(std::wstring_view name) {
  for (std::size_t i = 0; i < std::size(rumbalis::win32::kControlDesigns); ++i) {
    if (rumbalis::win32::kControlDesigns[i].name != name) continue;
    struct Search {
      int id;
      HWND found;
    } search{kFirstControlId + static_cast<int>(i), nullptr};
    EnumChildWindows(
        MainWindow(),
        [](HWND child, LPARAM data) -> BOOL {
          auto* s = reinterpret_cast<Search*>(data);
          if (GetDlgCtrlID(child) != s->id) return TRUE;
          s->found = child;
          return FALSE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
  }
  return nullptr;
}

int Window() {
  HWND window = MainWindow();
  if (window == nullptr) return 1;
  RECT outer, client;
  GetWindowRect(window, &outer);
  GetClientRect(window, &client);
  GUITHREADINFO thread{};
  thread.cbSize = sizeof thread;
  GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &thread);
  Print(L"caption " + TextOf(window) + L"\n");
  printf("outer %ld %ld %ld %ld\n", outer.left, outer.top, outer.right - outer.left,
         outer.bottom - outer.top);
  printf("client %ld %ld\n", client.right, client.bottom);
  printf("state %s\n", IsIconic(window) ? "minimised" : IsZoomed(window) ? "maximised" : "normal");
  printf("enabled %d\n", IsWindowEnabled(window) ? 1 : 0);
  Print(std::wstring(L"focus ") + NameOf(thread.hwndFocus) + L"\n");
  return 0;
}

// Each control: its name, its place in its parent's client area, whether it shows each scroll
// bar, and its text (the code list's by its length only).
int Controls() {
  for (const auto& design : rumbalis::win32::kControlDesigns) {
    HWND control = ControlNamed(design.name);
    if (control == nullptr) return 1;
    RECT place;
    GetWindowRect(control, &place);
    MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<POINT*>(&place), 2);
    const LONG_PTR style = GetWindowLongPtrW(control, GWL_STYLE);
    Print(std::wstring(design.name) + L"\t");
    printf("%ld %ld %ld %ld\t%d%d\t", place.left, place.top, place.right - place.left,
           place.bottom - place.top, (style & WS_HSCROLL) ? 1 : 0, (style & WS_VSCROLL) ? 1 : 0);
    const std::wstring text = TextOf(control);
    if (design.kind == rumbalis::win32::ControlKind::CodeList)
      printf("%zu characters", text.size());
    else
      Print(text);
    printf("\n");
  }
  return 0;
}

int Text(const wchar_t* name) {
  HWND control = ControlNamed(name);
  if (control == nullptr) return 1;
  Print(TextOf(control));
  return 0;
}

// An open message box of the program: its title, its text and its buttons' captions.
int ErrorBox() {
  DWORD program = 0;
  GetWindowThreadProcessId(MainWindow(), &program);
  struct Search {
    DWORD program;
    HWND found;
  } search{program, nullptr};
  EnumWindows(
      [](HWND window, LPARAM data) -> BOOL {
        auto* s = reinterpret_cast<Search*>(data);
        wchar_t windowClass[16] = {};
        GetClassNameW(window, windowClass, 16);
        DWORD owner = 0;
        GetWindowThreadProcessId(window, &owner);
        if (owner != s->program || std::wstring_view(windowClass) != L"#32770" ||
            !IsWindowVisible(window))
          return TRUE;
        s->found = window;
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&search));
  if (search.found == nullptr) {
    printf("none\n");
    return 0;
  }
  Print(L"title " + TextOf(search.found) + L"\n");
  for (HWND child = GetWindow(search.found, GW_CHILD); child != nullptr;
       child = GetWindow(child, GW_HWNDNEXT)) {
    wchar_t childClass[16] = {};
    GetClassNameW(child, childClass, 16);
    const LONG_PTR style = GetWindowLongPtrW(child, GWL_STYLE);
    if ((style & SS_TYPEMASK) == SS_ICON && std::wstring_view(childClass) == L"Static") {
      // The stop sign is the system's hand icon.
      const auto icon = reinterpret_cast<HICON>(SendMessageW(child, STM_GETICON, 0, 0));
      printf("icon %s\n",
             icon == LoadIconW(nullptr, MAKEINTRESOURCEW(32513)) ? "stop" : "other");  // IDI_HAND
    } else if (!TextOf(child).empty()) {
      Print(std::wstring(childClass) + L" " + TextOf(child) + L"\n");
    }
  }
  return 0;
}

int Clipboard() {
  if (!OpenClipboard(nullptr)) return 1;
  HANDLE data = GetClipboardData(CF_UNICODETEXT);
  if (data == nullptr) {
    CloseClipboard();
    return 2;
  }
  const auto* text = static_cast<const wchar_t*>(GlobalLock(data));
  Print(text);
  GlobalUnlock(data);
  CloseClipboard();
  return 0;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  _setmode(_fileno(stdout), _O_BINARY);  // the line ends as they stand
  const std::wstring_view command = argc > 1 ? argv[1] : L"";
  if (command == L"window") return Window();
  if (command == L"controls") return Controls();
  if (command == L"text" && argc > 2) return Text(argv[2]);
  if (command == L"error-box") return ErrorBox();
  if (command == L"clipboard") return Clipboard();
  fprintf(stderr, "usage: window_probe window | controls | text NAME | error-box | clipboard\n");
  return 2;
}
