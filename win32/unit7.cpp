#include "win32/unit7.h"

#include <commctrl.h>

#include <algorithm>
#include <iterator>
#include <new>
#include <utility>

#include "unit7_layout.h"  // made from window/unit7.ui by window/generate_layout.py
#include "win32/error_box.h"
#include "win32/resources.h"
#include "win32/wide_text.h"
#include "window/keyboard.h"

using rumbalis::win32::ControlDesign;
using rumbalis::win32::ControlKind;
using rumbalis::win32::kApplicationIcon;
using rumbalis::win32::kControlDesigns;
using rumbalis::win32::kFormDesign;
using rumbalis::win32::kWindowIcon;
using rumbalis::window::Button;
using rumbalis::window::Field;
using rumbalis::window::ValueLabel;

namespace {

constexpr wchar_t kWindowClass[] = L"TForm1";
constexpr DWORD kWindowStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
constexpr int kFirstControlId = 100;  // clear of IDOK and IDCANCEL, which the system sends

struct ControlClass {
  const wchar_t* name;
  DWORD style;
  DWORD extended_style;
};

ControlClass ClassOf(ControlKind kind) {
  constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
  switch (kind) {
    case ControlKind::Label:
      // Its text alone, over what lies beneath (see LabelColours): its parent draws beneath it
      // too, and it is drawn after the controls it overlaps.
      return {L"STATIC", kChild | SS_LEFT, WS_EX_TRANSPARENT};
    case ControlKind::PushButton:
      return {L"BUTTON", kChild | BS_PUSHBUTTON, 0};
    case ControlKind::EditField:
      return {L"EDIT", kChild | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE};
    case ControlKind::GroupBox:
      // Its children are in the keyboard order where the group box stands.
      return {L"BUTTON", kChild | WS_CLIPCHILDREN | BS_GROUPBOX, WS_EX_CONTROLPARENT};
    case ControlKind::CodeList:
      break;
  }
  return {rumbalis::win32::CodeList::WindowClass(), kChild, WS_EX_CLIENTEDGE};
}

// The system's group box draws its frame and caption alone, leaving its background to the window
// behind; as the parent of controls it must paint that itself. Its labels' colours are the
// window's.
LRESULT CALLBACK PaintGroupBoxBackground(HWND box, UINT message, WPARAM wparam, LPARAM lparam,
                                         UINT_PTR, DWORD_PTR) {
  if (message == WM_ERASEBKGND) {
    RECT area;
    GetClientRect(box, &area);
    FillRect(reinterpret_cast<HDC>(wparam), &area, GetSysColorBrush(COLOR_BTNFACE));
    return 1;
  }
  if (message == WM_CTLCOLORSTATIC) return SendMessageW(GetParent(box), message, wparam, lparam);
  return DefSubclassProc(box, message, wparam, lparam);
}

// A label draws its text alone, on what its parent and the labels beneath drew: where a
// substitute for the window font is wider than the layout's, labels overlap, and none wipes out
// another's text (an empty value label least of all).
LRESULT LabelColours(HWND window, WPARAM wparam, LPARAM lparam) {
  DefWindowProcW(window, WM_CTLCOLORSTATIC, wparam, lparam);  // the system's text colour
  SetBkMode(reinterpret_cast<HDC>(wparam), TRANSPARENT);
  return reinterpret_cast<LRESULT>(GetStockObject(NULL_BRUSH));
}

RECT PlaceInParent(HWND control) {
  RECT place;
  GetWindowRect(control, &place);
  MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<POINT*>(&place), 2);
  return place;
}

void RegisterWindowClass(HINSTANCE instance, WNDPROC procedure) {
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = procedure;
  windowClass.hInstance = instance;
  windowClass.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(kApplicationIcon));
  windowClass.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // IDC_ARROW
  // The system takes a colour index plus 1 in place of a brush; the 1 keeps index 0 from looking
  // like no brush at all.
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  windowClass.lpszClassName = kWindowClass;
  // Registered once; a second window finds it there.
  if (RegisterClassExW(&windowClass) == 0 && GetLastError() != ERROR_CLASS_ALREADY_EXISTS)
    throw std::bad_alloc();
}

std::wstring WindowText(HWND window) {
  // The length the system gives may be larger than the text, so the string is cut to the count
  // really copied. The size passed includes the terminating null, which falls on the string's own:
  // for a text of 3 units, 4 is passed.
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)), L'\0');
  const int length = GetWindowTextW(window, text.data(), static_cast<int>(text.size() + 1));
  text.resize(static_cast<std::size_t>(length));
  return text;
}

void SetWindowTextOrThrow(HWND window, const std::wstring& text) {
  if (!SetWindowTextW(window, text.c_str())) throw std::bad_alloc();
}

// Windows' screen readers name a field by the static text just before it among its siblings,
// shown or not (the system's accessibility layer, and UI Automation's, look for it there): a
// hidden one before the field holds its name, its caption and its group's heading together,
// where the caption that is drawn says only "Longitud".
void NameFieldForScreenReaders(HWND parent, std::string_view field, HINSTANCE instance) {
  const std::wstring name = rumbalis::win32::Widen(rumbalis::window::AccessibleNameOf(field));
  if (CreateWindowExW(0, L"STATIC", name.c_str(), WS_CHILD | SS_LEFT, 0, 0, 0, 0, parent, nullptr,
                      instance, nullptr) == nullptr)
    throw std::bad_alloc();
}

}  // namespace

TForm1::TForm1(HINSTANCE instance, std::wstring title, HWND owner)
    : title_(std::move(title)), fonts_(kFormDesign), owner_(owner) {
  RegisterWindowClass(instance, WindowProcedure);
  rumbalis::win32::CodeList::RegisterWindowClass(instance);
  // The window's size is that with its frame and title bar: with the system's classic frame,
  // the layout's client area lies inside; a thicker frame leaves a little less.
  window_ =
      CreateWindowExW(0, kWindowClass, kFormDesign.caption, kWindowStyle, kFormDesign.place.left,
                      kFormDesign.place.top, fonts_.Scaled(kFormDesign.outer.width),
                      fonts_.Scaled(kFormDesign.outer.height), owner_, nullptr, instance, this);
  if (window_ == nullptr) throw std::bad_alloc();
  try {
    // The destructor does not run when the constructor throws, so the window is destroyed here;
    // the controls made so far go with it as its children.
    MakeControls(instance);
  } catch (...) {
    DestroyWindow(window_);
    throw;
  }
  // The title bar shows the window icon; the taskbar and the task switcher the application's.
  const auto icon = [instance](int id, int size) {
    return reinterpret_cast<LPARAM>(LoadImageW(instance, MAKEINTRESOURCEW(id), IMAGE_ICON,
                                               GetSystemMetrics(size), GetSystemMetrics(size), 0));
  };
  SendMessageW(window_, WM_SETICON, ICON_SMALL, icon(kWindowIcon, SM_CXSMICON));
  SendMessageW(window_, WM_SETICON, ICON_BIG, icon(kApplicationIcon, SM_CXICON));
}

TForm1::~TForm1() {
  // A window closed by the user is destroyed already, and window_ is then null. Otherwise it is
  // destroyed here, while the members still exist, because DestroyWindow sends messages that come
  // back to Handle.
  if (IsWindow(window_)) DestroyWindow(window_);
}

void TForm1::MakeControls(HINSTANCE instance) {
  controls_.reserve(std::size(kControlDesigns));
  for (const ControlDesign& design : kControlDesigns) {
    const ControlClass controlClass = ClassOf(design.kind);
    const HWND parent = *design.parent != '\0' ? Control(design.parent) : window_;
    const bool isCodeList = design.kind == ControlKind::CodeList;
    const int id = kFirstControlId + static_cast<int>(controls_.size());
    if (design.kind == ControlKind::EditField)
      NameFieldForScreenReaders(parent, design.name, instance);
    // The code list's text is its lines; the name it is made with, never drawn, is what screen
    // readers call it.
    const std::wstring listName =
        isCodeList ? rumbalis::win32::Widen(rumbalis::window::AccessibleNameOf(design.name)) : L"";
    HWND control = CreateWindowExW(
        controlClass.extended_style, controlClass.name, isCodeList ? listName.c_str() : design.text,
        controlClass.style | (design.tab_stop ? WS_TABSTOP : 0), fonts_.Scaled(design.place.left),
        fonts_.Scaled(design.place.top), fonts_.Scaled(design.place.width),
        fonts_.Scaled(design.place.height), parent, reinterpret_cast<HMENU>(INT_PTR{id}), instance,
        nullptr);
    if (control == nullptr) throw std::bad_alloc();
    controls_.push_back(control);
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(fonts_.Font(design.font)), FALSE);
    switch (design.kind) {
      case ControlKind::Label:
        FitLabel(control);
        break;
      case ControlKind::EditField:
        SendMessageW(control, EM_SETLIMITTEXT, 0, 0);  // no limit of its own
        break;
      case ControlKind::GroupBox:
        SetWindowSubclass(control, PaintGroupBoxBackground, 0, 0);
        break;
      case ControlKind::CodeList:
        Memo1.emplace(control, fonts_.Font(design.font), fonts_.PointsTimes100(),
                      fonts_.AverageCharacterWidth());
        Memo1->Replace(rumbalis::win32::Narrow(design.text));
        break;
      default:
        break;
    }
  }
  // When the window is first activated, the focus goes to the first control of the keyboard
  // order.
  focus_ = Control(rumbalis::window::kFocusStops.front().Name);
}

HWND TForm1::Control(std::string_view name) const {
  for (std::size_t i = 0; i < controls_.size(); ++i)
    if (kControlDesigns[i].name == name) return controls_[i];
  return nullptr;
}

// The window's control that is `window` or holds it (the code list's editor is inside its box).
HWND TForm1::ControlHolding(HWND window) const {
  // Climbs from parent to parent, so a window inside a control leads to that control. A null
  // window, the main window itself or one outside it gives null.
  for (; window != nullptr && window != window_; window = GetParent(window))
    if (std::find(controls_.begin(), controls_.end(), window) != controls_.end()) return window;
  return nullptr;
}

bool TForm1::IsLabel(HWND control) const {
  for (std::size_t i = 0; i < controls_.size(); ++i)
    if (controls_[i] == control) return kControlDesigns[i].kind == ControlKind::Label;
  return false;
}

std::optional<Button> TForm1::ButtonOf(HWND control) const {
  for (std::size_t button = 0; button < rumbalis::window::kButtonNames.size(); ++button)
    if (control != nullptr && Control(rumbalis::window::kButtonNames[button]) == control)
      return static_cast<Button>(button);
  return std::nullopt;
}

LRESULT CALLBACK TForm1::WindowProcedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  // The form's address comes with this message, from the last argument of CreateWindowExW. window_
  // is set here because Handle needs it for messages sent before that call returns; messages that
  // come even earlier find no form and get the default handling.
  if (message == WM_NCCREATE) {
    auto* form = static_cast<TForm1*>(reinterpret_cast<CREATESTRUCTW*>(lparam)->lpCreateParams);
    form->window_ = window;
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(form));
  }
  auto* form = reinterpret_cast<TForm1*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (form == nullptr) return DefWindowProcW(window, message, wparam, lparam);
  return form->Handle(message, wparam, lparam);
}

LRESULT TForm1::Handle(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_COMMAND:
      if (HIWORD(wparam) == BN_CLICKED) {
        if (const auto button = ButtonOf(reinterpret_cast<HWND>(lparam))) {
          commands_.Click(*button);
          return 0;
        }
      }
      break;
    case WM_ACTIVATE:
      // The control that had the focus has it again when the window is next active.
      if (LOWORD(wparam) == WA_INACTIVE && IsChild(window_, GetFocus())) focus_ = GetFocus();
      break;
    case WM_SYSCOMMAND:
      // The program is minimised, not the window alone: its taskbar entry is the owner's.
      if ((wparam & 0xFFF0) == SC_MINIMIZE && owner_ != nullptr) {
        ShowWindow(owner_, SW_MINIMIZE);
        return 0;
      }
      break;
    case WM_SETFOCUS:
      if (focus_ != nullptr && IsWindow(focus_)) SetFocus(focus_);
      return 0;
    case WM_CTLCOLORSTATIC:
      if (IsLabel(reinterpret_cast<HWND>(lparam))) return LabelColours(window_, wparam, lparam);
      break;
    case WM_SYSCOLORCHANGE:  // which the system tells the top-level windows alone
      SendMessageW(Control(rumbalis::window::kCodeListName), message, wparam, lparam);
      break;
    case WM_DESTROY:
      PostQuitMessage(0);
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

bool TForm1::HandleDialogKey(const MSG& message) {
  if (window_ == nullptr || (message.hwnd != window_ && !IsChild(window_, message.hwnd)))
    return false;
  const auto held = [](int key) { return GetKeyState(key) < 0; };
  if (message.message == WM_KEYDOWN && message.wParam == VK_TAB && !held(VK_CONTROL) &&
      !held(VK_MENU)) {
    MoveFocus(held(VK_SHIFT));
    return true;
  }
  if (message.message == WM_KEYDOWN && message.wParam == VK_RETURN) {
    if (const auto button = ButtonOf(GetFocus())) {
      commands_.Click(*button);
      return true;
    }
  }
  // The button is clicked where the focus is: the focus stays (the system's dialog handling
  // would move it to the button).
  if (message.message == WM_SYSCHAR) {
    if (const auto button =
            rumbalis::window::ButtonWithAccessKey(static_cast<char32_t>(message.wParam))) {
      commands_.Click(*button);
      return true;
    }
  }
  return false;
}

// Round the keyboard order, every window's (window/keyboard.h).
void TForm1::MoveFocus(bool backwards) {
  const HWND from = ControlHolding(GetFocus());
  std::string_view name;
  for (std::size_t i = 0; i < controls_.size(); ++i)
    if (controls_[i] == from) name = kControlDesigns[i].name;
  const rumbalis::window::FocusStop& stop = rumbalis::window::NextFocusStop(name, backwards);
  HWND next = Control(stop.Name);
  if (next == nullptr) return;
  if (stop.SelectsText) SendMessageW(next, EM_SETSEL, 0, -1);
  SetFocus(next);
}

// A label fits its text, as the layout's labels were made to: an empty one keeps the width of a
// blank.
void TForm1::FitLabel(HWND label) {
  std::wstring text = WindowText(label);
  if (text.empty()) text = L" ";
  HDC context = GetDC(label);
  HGDIOBJ before =
      SelectObject(context, reinterpret_cast<HFONT>(SendMessageW(label, WM_GETFONT, 0, 0)));
  // DT_CALCRECT only measures. The rectangle starts at 0, 0, so its right and bottom come back as
  // width and height. An '&' is not counted, as the label does not draw it either.
  RECT fitted{};
  DrawTextW(context, text.c_str(), static_cast<int>(text.size()), &fitted,
            DT_CALCRECT | DT_SINGLELINE | DT_EXPANDTABS);
  SelectObject(context, before);
  ReleaseDC(label, context);
  SetWindowPos(label, nullptr, 0, 0, fitted.right, fitted.bottom,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

std::string TForm1::FieldText(Field field) {
  return rumbalis::win32::Narrow(WindowText(Control(NameOf(field))));
}

void TForm1::SetFieldText(Field field, std::string_view text) {
  HWND edit = Control(NameOf(field));
  SetWindowTextOrThrow(edit, rumbalis::win32::Widen(text));
  // Keeps the field's Undo from bringing back what was there before the program's change.
  SendMessageW(edit, EM_EMPTYUNDOBUFFER, 0, 0);
}

// The label draws no background: its parent, and the labels its old and new text cover, draw
// that place again.
void TForm1::SetLabelText(ValueLabel label, std::string_view text) {
  HWND control = Control(NameOf(label));
  const RECT before = PlaceInParent(control);
  SetWindowTextOrThrow(control, rumbalis::win32::Widen(text));
  FitLabel(control);
  RECT changed;
  const RECT after = PlaceInParent(control);
  UnionRect(&changed, &before, &after);
  RedrawWindow(GetParent(control), &changed, nullptr,
               RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
}

void TForm1::EmptyCodeList() {
  // Memo1 is filled by MakeControls; this and the next methods use it without a check, so the
  // table must hold a code list.
  Memo1->Replace({});
}

void TForm1::AppendCodeLines(std::string_view text, std::size_t /*lines*/) {
  Memo1->Append(text);
}

void TForm1::SelectWholeCodeList() {
  Memo1->SelectAll();
}

void TForm1::CopyCodeListSelection() {
  Memo1->CopySelection();
}

void TForm1::FocusCodeList() {
  SetFocus(Control(rumbalis::window::kCodeListName));
}

void TForm1::ShowError(std::string_view message) {
  rumbalis::win32::ShowErrorBox(window_, title_, message);
}
