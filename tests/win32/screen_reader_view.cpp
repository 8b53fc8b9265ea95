#include "tests/win32/screen_reader_view.h"

#include <oleacc.h>

#include "win32/wide_text.h"

namespace rumbalis::win32 {
namespace {

// A field's tabs and line ends written out, so that every line stays one.
std::wstring Field(std::wstring text) {
  for (std::size_t at = 0; at < text.size(); ++at) {
    const wchar_t* written = text[at] == L'\t'   ? L"\\t"
                             : text[at] == L'\r' ? L"\\r"
                             : text[at] == L'\n' ? L"\\n"
                                                 : nullptr;
    if (written == nullptr) continue;
    text.replace(at, 1, written);
    ++at;
  }
  return text;
}

std::wstring ClassOf(HWND window) {
  wchar_t name[64] = {};
  GetClassNameW(window, name, 64);
  return name;
}

std::wstring KeptText(HWND window) {
  wchar_t text[1024] = {};
  InternalGetWindowText(window, text, 1024);
  return text;
}

std::wstring KindOf(HWND window) {
  if (_wcsicmp(ClassOf(window).c_str(), L"Button") != 0) return L"-";
  switch (GetWindowLongPtrW(window, GWL_STYLE) & BS_TYPEMASK) {
    case BS_PUSHBUTTON:
    case BS_DEFPUSHBUTTON:
      return L"push button";
    case BS_GROUPBOX:
      return L"group box";
    default:
      return L"other button";
  }
}

std::wstring Neighbour(HWND window, UINT which) {
  HWND sibling = GetWindow(window, which);
  if (sibling == nullptr) return L"none";
  if (_wcsicmp(ClassOf(sibling).c_str(), L"Static") != 0) return L"other";
  return std::wstring(IsWindowVisible(sibling) ? L"shown:" : L"hidden:") + KeptText(sibling);
}

// The accessible name and role of the window's client area: the system's own object for a
// control of the system's kinds, or the program's where it answers WM_GETOBJECT.
std::wstring Accessible(HWND window) {
  static const HRESULT initialised = CoInitialize(nullptr);
  static_cast<void>(initialised);
  IAccessible* accessible = nullptr;
  // The interface's identifier from its declaration: MinGW's import library has oleacc's
  // exported IID_IAccessible, data that reads as another identifier.
  if (FAILED(AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT),
                                        __uuidof(IAccessible),
                                        reinterpret_cast<void**>(&accessible))) ||
      accessible == nullptr)
    return L"(none)\t0";
  VARIANT self;
  VariantInit(&self);
  self.vt = VT_I4;
  self.lVal = CHILDID_SELF;
  BSTR name = nullptr;
  std::wstring answer =
      accessible->get_accName(self, &name) == S_OK && name != nullptr ? Field(name) : L"(none)";
  SysFreeString(name);
  VARIANT role;
  VariantInit(&role);
  const bool hasRole = accessible->get_accRole(self, &role) == S_OK && role.vt == VT_I4;
  answer += L"\t" + std::to_wstring(hasRole ? role.lVal : 0);
  VariantClear(&role);
  accessible->Release();
  return answer;
}

}  // namespace

std::string ScreenReaderView(HWND window) {
  std::wstring line = Accessible(window);
  for (const std::wstring& field : {ClassOf(window), KindOf(window), KeptText(window),
                                    std::wstring(IsWindowVisible(window) ? L"shown" : L"hidden"),
                                    Neighbour(window, GW_HWNDPREV), Neighbour(window, GW_HWNDNEXT)})
    line += L"\t" + Field(field);
  return Narrow(line);
}

}  // namespace rumbalis::win32
