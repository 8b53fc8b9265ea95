// What the window tests read from inside Windows, for the driver that types into the window
// from outside (window_test.py): the window's place, state and focus, its controls' places and
// texts, an open error box, the clipboard, and whether the program waits for input. Answers in
// UTF-8 with the line ends as they stand.
//   window_probe COMMAND [NAME]   one answer on standard output
//   window_probe                  a command a line on standard input, each answer as its length
//                                 in bytes on a line of its own, then the answer
// COMMAND: window | controls | text NAME | set NAME TEXT | error-box | clipboard | idle |
//          taskbar | close | hold-clipboard | release-clipboard | accessible | accessible-box |
//          view NAME | colours | hide NAME | show NAME
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <algorithm>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "Scintilla.h"
#include "tests/win32/screen_reader_view.h"
#include "unit7_layout.h"  // the controls' names, in the order that gives their identifiers
#include "win32/wide_text.h"
#include "win32/window_fonts.h"

namespace {

constexpr int kFirstControlId = 100;  // as win32/unit7.cpp numbers them

std::string answer;  // of the command being run

void Print(std::wstring_view text) {
  answer += rumbalis::win32::Narrow(text);
}

void Printf(const char* format, ...) {
  char text[256];
  va_list arguments;
  va_start(arguments, format);
  std::vsnprintf(text, sizeof text, format, arguments);
  va_end(arguments);
  answer += text;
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

// The name of the control that is `window` or holds it (the code list's editor is inside its box).
const char* NameOf(HWND window) {
  HWND control = window;
  while (control != nullptr && GetParent(control) != nullptr &&
         GetDlgCtrlID(control) < kFirstControlId)
    control = GetParent(control);
  const int index = GetDlgCtrlID(control) - kFirstControlId;
  if (control == nullptr || index < 0 ||
      index >= static_cast<int>(std::size(rumbalis::win32::kControlDesigns)))
    return "-";
  return rumbalis::win32::kControlDesigns[index].name;
}

// Each control's window, in the order of the designs: the first child that bears its identifier.
// One pass over the window's children, whose every question crosses to the window's process.
std::vector<HWND> Controls() {
  std::vector<HWND> controls(std::size(rumbalis::win32::kControlDesigns), nullptr);
  EnumChildWindows(
      MainWindow(),
      [](HWND child, LPARAM data) -> BOOL {
        auto& found = *reinterpret_cast<std::vector<HWND>*>(data);
        const int index = GetDlgCtrlID(child) - kFirstControlId;
        if (index >= 0 && index < static_cast<int>(found.size()) && found[index] == nullptr)
          found[index] = child;
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&controls));
  return controls;
}

HWND ControlNamed(std::string_view name) {
  for (std::size_t i = 0; i < std::size(rumbalis::win32::kControlDesigns); ++i)
    if (rumbalis::win32::kControlDesigns[i].name == name) return Controls()[i];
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
  Printf("outer %ld %ld %ld %ld\n", outer.left, outer.top, outer.right - outer.left,
         outer.bottom - outer.top);
  POINT origin{0, 0};
  ClientToScreen(window, &origin);
  Printf("client %ld %ld\n", client.right, client.bottom);
  Printf("client-origin %ld %ld\n", origin.x, origin.y);
  // Minimised, the program is its taskbar entry: the window's owner, the window hidden.
  HWND owner = GetWindow(window, GW_OWNER);
  const bool minimised = IsIconic(window) || (owner != nullptr && IsIconic(owner));
  Printf("state %s\n", minimised ? "minimised" : IsZoomed(window) ? "maximised" : "normal");
  Printf("visible %d\n", IsWindowVisible(window) ? 1 : 0);
  Printf("enabled %d\n", IsWindowEnabled(window) ? 1 : 0);
  Printf("active %d\n", thread.hwndActive == window ? 1 : 0);
  answer += std::string("focus ") + NameOf(thread.hwndFocus) + "\n";
  return 0;
}

// The scroll bars shown in a control, horizontal then vertical: '-' none, 'g' greyed (nothing to
// scroll), 'a' active.
std::string ScrollBarsOf(HWND control) {
  std::string bars = "--";
  for (HWND child = GetWindow(control, GW_CHILD); child != nullptr;
       child = GetWindow(child, GW_HWNDNEXT)) {
    wchar_t childClass[16] = {};
    GetClassNameW(child, childClass, 16);
    if (_wcsicmp(childClass, L"ScrollBar") != 0 || !IsWindowVisible(child)) continue;
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_RANGE | SIF_PAGE;
    GetScrollInfo(child, SB_CTL, &info);
    const bool greyed = static_cast<int>(info.nPage) > info.nMax - info.nMin;
    const bool vertical = (GetWindowLongPtrW(child, GWL_STYLE) & SBS_VERT) != 0;
    bars[vertical ? 1 : 0] = greyed ? 'g' : 'a';
  }
  return bars;
}

// Each control, a line of tab-separated fields: its name; its place in its parent's client area
// and in the window's; whether it shows each scroll bar; an edit field's selection, or the code
// list's and its length (in bytes); its text (the code list's by its length only).
int DescribeControls() {
  const std::vector<HWND> controls = Controls();
  for (std::size_t i = 0; i < controls.size(); ++i) {
    const auto& design = rumbalis::win32::kControlDesigns[i];
    HWND control = controls[i];
    if (control == nullptr) return 1;
    RECT inParent, inWindow;
    GetWindowRect(control, &inParent);
    inWindow = inParent;
    MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<POINT*>(&inParent), 2);
    MapWindowPoints(nullptr, MainWindow(), reinterpret_cast<POINT*>(&inWindow), 2);
    answer += design.name;
    for (const RECT& place : {inParent, inWindow})
      Printf("\t%ld %ld %ld %ld", place.left, place.top, place.right - place.left,
             place.bottom - place.top);
    Printf("\t%s", ScrollBarsOf(control).c_str());
    DWORD from = 0, to = 0;
    if (design.kind == rumbalis::win32::ControlKind::EditField) {
      SendMessageW(control, EM_GETSEL, reinterpret_cast<WPARAM>(&from),
                   reinterpret_cast<LPARAM>(&to));
      Printf("\t%lu %lu\t", from, to);
    } else if (design.kind == rumbalis::win32::ControlKind::CodeList) {
      HWND editor = FindWindowExW(control, nullptr, L"Scintilla", nullptr);
      Printf("\t%lld %lld %lld\t",
             static_cast<long long>(SendMessageW(editor, SCI_GETSELECTIONSTART, 0, 0)),
             static_cast<long long>(SendMessageW(editor, SCI_GETSELECTIONEND, 0, 0)),
             static_cast<long long>(SendMessageW(editor, SCI_GETLENGTH, 0, 0)));
    } else {
      Printf("\t-\t");
    }
    const std::wstring text = TextOf(control);
    if (design.kind == rumbalis::win32::ControlKind::CodeList)
      Printf("%zu characters", text.size());
    else
      Print(text);
    Printf("\n");
  }
  return 0;
}

int Text(const wchar_t* name) {
  HWND control = ControlNamed(rumbalis::win32::Narrow(name));
  if (control == nullptr) return 1;
  Print(TextOf(control));
  return 0;
}

// The 32 by 32 pixels at a place on the screen, or those of an icon drawn on the colour that
// the first of them has: icon handles are the process's own, so a box's icon is known by its
// picture.
constexpr int kIconSize = 32;

struct Pixels {
  HDC memory;
  HBITMAP picture;
  std::uint32_t* bits;
};

Pixels NewPixels() {
  BITMAPINFO format{};
  format.bmiHeader = {
      sizeof(BITMAPINFOHEADER), kIconSize, -kIconSize, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  Pixels pixels{CreateCompatibleDC(nullptr), nullptr, nullptr};
  void* bits = nullptr;
  pixels.picture = CreateDIBSection(pixels.memory, &format, DIB_RGB_COLORS, &bits, nullptr, 0);
  pixels.bits = static_cast<std::uint32_t*>(bits);
  SelectObject(pixels.memory, pixels.picture);
  return pixels;
}

void Delete(const Pixels& pixels) {
  DeleteDC(pixels.memory);
  DeleteObject(pixels.picture);
}

// How far apart two pictures are: the sum over the pixels of their colours' differences.
long Distance(const std::uint32_t* a, const std::uint32_t* b) {
  long distance = 0;
  for (int i = 0; i < kIconSize * kIconSize; ++i)
    for (int shift = 0; shift < 24; shift += 8)
      distance += std::abs(static_cast<int>((a[i] >> shift) & 0xFF) -
                           static_cast<int>((b[i] >> shift) & 0xFF));
  return distance;
}

// The system icon that the control shows: the one whose picture is nearest to what the screen
// shows there; none while nothing is drawn there yet.
const char* SystemIconShown(HWND control) {
  RECT place;
  GetWindowRect(control, &place);
  const Pixels shown = NewPixels();
  HDC screen = GetDC(nullptr);
  BitBlt(shown.memory, 0, 0, kIconSize, kIconSize, screen, place.left, place.top, SRCCOPY);
  ReleaseDC(nullptr, screen);
  GdiFlush();
  const struct {
    const char* name;
    int id;
  } icons[] = {{"stop", 32513}, {"question", 32514}, {"exclamation", 32515}, {"asterisk", 32516}};
  // Not drawn yet: the box's background alone.
  bool uniform = true;
  for (int i = 1; i < kIconSize * kIconSize && uniform; ++i)
    uniform = shown.bits[i] == shown.bits[0];
  const char* nearest = "none";
  long best = 0;
  if (uniform) {
    Delete(shown);
    return nearest;
  }
  for (const auto& [name, id] : icons) {
    const Pixels drawn = NewPixels();
    HBRUSH background = CreateSolidBrush(GetPixel(shown.memory, 0, 0));
    RECT all{0, 0, kIconSize, kIconSize};
    FillRect(drawn.memory, &all, background);
    DeleteObject(background);
    DrawIconEx(drawn.memory, 0, 0, LoadIconW(nullptr, MAKEINTRESOURCEW(id)), kIconSize, kIconSize,
               0, nullptr, DI_NORMAL);
    GdiFlush();
    const long distance = Distance(shown.bits, drawn.bits);
    if (nearest == std::string_view("none") || distance < best) {
      nearest = name;
      best = distance;
    }
    Delete(drawn);
  }
  Delete(shown);
  return nearest;
}

// Sets a field's text as a paste would, for texts that no keyboard here types.
int SetText(const wchar_t* name, const wchar_t* text) {
  HWND control = ControlNamed(rumbalis::win32::Narrow(name));
  if (control == nullptr) return 1;
  SendMessageW(control, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text));
  return 0;
}

// The program's open message box, or none.
HWND OpenErrorBox() {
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
  return search.found;
}

// An open message box of the program: its title, its text and its buttons' captions.
int ErrorBox() {
  HWND box = OpenErrorBox();
  if (box == nullptr) {
    Printf("none\n");
    return 0;
  }
  Print(L"title " + TextOf(box) + L"\n");
  for (HWND child = GetWindow(box, GW_CHILD); child != nullptr;
       child = GetWindow(child, GW_HWNDNEXT)) {
    wchar_t childClass[16] = {};
    GetClassNameW(child, childClass, 16);
    const LONG_PTR style = GetWindowLongPtrW(child, GWL_STYLE);
    if ((style & SS_TYPEMASK) == SS_ICON && std::wstring_view(childClass) == L"Static") {
      Printf("icon %s\n", SystemIconShown(child));
    } else if (!TextOf(child).empty()) {
      Print(std::wstring(childClass) + L" " + TextOf(child) + L"\n");
    }
  }
  return 0;
}

// What screen readers learn of each control (screen_reader_view.h), a line each after its
// name; the code list's editor, which takes its focus, as "Memo1 editor".
int Accessible() {
  for (const auto& design : rumbalis::win32::kControlDesigns) {
    HWND control = ControlNamed(design.name);
    if (control == nullptr) return 1;
    answer += std::string(design.name) + "\t" + rumbalis::win32::ScreenReaderView(control) + "\n";
    if (design.kind != rumbalis::win32::ControlKind::CodeList) continue;
    HWND editor = FindWindowExW(control, nullptr, L"Scintilla", nullptr);
    if (editor == nullptr) return 1;
    answer +=
        std::string(design.name) + " editor\t" + rumbalis::win32::ScreenReaderView(editor) + "\n";
  }
  return 0;
}

// The same of the open message box ("box") and of each window in it ("child"), and whether it
// is the window in the foreground, which a screen reader reads out as it comes there.
int AccessibleBox() {
  HWND box = OpenErrorBox();
  if (box == nullptr) return 1;
  answer += "box\t" + rumbalis::win32::ScreenReaderView(box) + "\n";
  for (HWND child = GetWindow(box, GW_CHILD); child != nullptr;
       child = GetWindow(child, GW_HWNDNEXT))
    answer += "child\t" + rumbalis::win32::ScreenReaderView(child) + "\n";
  Printf("foreground %d\n", GetForegroundWindow() == box ? 1 : 0);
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

// Holds the clipboard open, as another program may, until it is released: the window's Copy
// code then finds it taken.
int HoldClipboard(bool hold) {
  if (!hold) return CloseClipboard() ? 0 : 1;
  if (!OpenClipboard(nullptr)) return 1;
  Printf("held\n");
  return 0;
}

// The program's taskbar entry: the window that owns the main window (itself owned by none).
int Taskbar() {
  HWND owner = GetWindow(MainWindow(), GW_OWNER);
  if (owner == nullptr || GetWindow(owner, GW_OWNER) != nullptr || !IsWindowVisible(owner))
    return 1;
  Print(TextOf(owner) + L"\n");
  return 0;
}

// An idle program waits for input with none pending: what it was sent has been handled.
int Idle() {
  DWORD program = 0;
  GetWindowThreadProcessId(MainWindow(), &program);
  HANDLE process = OpenProcess(SYNCHRONIZE | PROCESS_QUERY_INFORMATION, FALSE, program);
  if (process == nullptr) return 1;
  const DWORD waited = WaitForInputIdle(process, 20000);
  CloseHandle(process);
  Printf("%s\n", waited == 0 ? "idle" : "busy");
  return 0;
}

// The code list's view: each scroll bar's range, page, position and place on the screen
// ("horizontal MIN MAX PAGE POS LEFT TOP WIDTH HEIGHT"); how far the editor is scrolled to the
// right, its width, and where the widest line in view ends, in its pixels; and the average
// character of the window font, which a horizontal arrow scrolls.
int View(const wchar_t* name) {
  HWND box = ControlNamed(rumbalis::win32::Narrow(name));
  HWND editor = FindWindowExW(box, nullptr, L"Scintilla", nullptr);
  if (box == nullptr || editor == nullptr) return 1;
  for (HWND bar = FindWindowExW(box, nullptr, L"ScrollBar", nullptr); bar != nullptr;
       bar = FindWindowExW(box, bar, L"ScrollBar", nullptr)) {
    SCROLLINFO info{sizeof info, SIF_ALL, 0, 0, 0, 0, 0};
    GetScrollInfo(bar, SB_CTL, &info);
    RECT place;
    GetWindowRect(bar, &place);
    const bool vertical = (GetWindowLongPtrW(bar, GWL_STYLE) & SBS_VERT) != 0;
    Printf("%s %d %d %u %d %ld %ld %ld %ld\n", vertical ? "vertical" : "horizontal", info.nMin,
           info.nMax, info.nPage, info.nPos, place.left, place.top, place.right - place.left,
           place.bottom - place.top);
  }
  const auto send = [editor](UINT message, WPARAM wparam = 0, LPARAM lparam = 0) {
    return SendMessageW(editor, message, wparam, lparam);
  };
  const auto first = send(SCI_GETFIRSTVISIBLELINE);
  const auto end = std::min(first + send(SCI_LINESONSCREEN), send(SCI_GETLINECOUNT));
  LRESULT widest = 0;
  for (auto line = first; line < end; ++line)
    widest = std::max(widest, send(SCI_POINTXFROMPOSITION, 0, send(SCI_GETLINEENDPOSITION, line)));
  RECT area;
  GetClientRect(editor, &area);
  Printf("offset %ld\nwidth %ld\nwidest-line-end %ld\n", static_cast<long>(send(SCI_GETXOFFSET)),
         area.right, static_cast<long>(widest));
  const rumbalis::win32::WindowFonts fonts(rumbalis::win32::kFormDesign);
  Printf("average-character %d\n", fonts.AverageCharacterWidth());
  return 0;
}

// The system's colours of text boxes and selections, "NAME RED GREEN BLUE" a line.
int Colours() {
  const struct {
    const char* name;
    int index;
  } colours[] = {{"window", COLOR_WINDOW},
                 {"window-text", COLOR_WINDOWTEXT},
                 {"highlight", COLOR_HIGHLIGHT},
                 {"highlight-text", COLOR_HIGHLIGHTTEXT}};
  for (const auto& [colourName, index] : colours) {
    const COLORREF colour = GetSysColor(index);
    Printf("%s %d %d %d\n", colourName, GetRValue(colour), GetGValue(colour), GetBValue(colour));
  }
  return 0;
}

// Hides or shows a control, as its own program could, to see what lies beneath.
int Show(const wchar_t* name, bool shown) {
  HWND control = ControlNamed(rumbalis::win32::Narrow(name));
  if (control == nullptr) return 1;
  ShowWindow(control, shown ? SW_SHOWNA : SW_HIDE);
  return 0;
}

int Run(std::wstring_view command, const wchar_t* name) {
  answer.clear();
  if (command == L"window") return Window();
  if (command == L"controls") return DescribeControls();
  if (command == L"text" && name != nullptr) return Text(name);
  if (command == L"set" && name != nullptr) {
    const std::wstring_view rest(name);
    const std::size_t blank = rest.find(L' ');
    if (blank == std::wstring_view::npos) return 2;
    return SetText(std::wstring(rest.substr(0, blank)).c_str(), name + blank + 1);
  }
  if (command == L"error-box") return ErrorBox();
  if (command == L"clipboard") return Clipboard();
  if (command == L"idle") return Idle();
  if (command == L"taskbar") return Taskbar();
  if (command == L"hold-clipboard") return HoldClipboard(true);
  if (command == L"release-clipboard") return HoldClipboard(false);
  if (command == L"close") return PostMessageW(MainWindow(), WM_CLOSE, 0, 0) ? 0 : 1;
  if (command == L"accessible") return Accessible();
  if (command == L"accessible-box") return AccessibleBox();
  if (command == L"view" && name != nullptr) return View(name);
  if (command == L"colours") return Colours();
  if ((command == L"hide" || command == L"show") && name != nullptr)
    return Show(name, command == L"show");
  return 2;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  _setmode(_fileno(stdout), _O_BINARY);  // the line ends as they stand
  if (argc > 1) {
    const int status = Run(argv[1], argc > 2 ? argv[2] : nullptr);
    if (status == 2) std::fputs("usage: window_probe [COMMAND [NAME]]\n", stderr);
    std::fwrite(answer.data(), 1, answer.size(), stdout);
    return status;
  }
  // One command a line, "COMMAND" or "COMMAND NAME": a started probe answers at once, where a
  // new process under wine takes a good part of a second.
  std::string line;
  while (std::getline(std::cin, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::wstring command = rumbalis::win32::Widen(line);
    const std::size_t blank = command.find(L' ');
    const std::wstring name = blank == std::wstring::npos ? L"" : command.substr(blank + 1);
    if (Run(command.substr(0, blank), blank == std::wstring::npos ? nullptr : name.c_str()) != 0)
      answer = "failed\n";
    std::printf("%zu\n", answer.size());
    std::fwrite(answer.data(), 1, answer.size(), stdout);
    std::fflush(stdout);
  }
  return 0;
}
