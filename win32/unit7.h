// Unit7: the main window TForm1 on the Win32 API, its controls made from the layout's table
// (unit7_layout.h), its four commands the shared window's (window/form_commands.h).
#pragma once

#include <windows.h>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "win32/code_list.h"
#include "win32/control_design.h"
#include "win32/window_fonts.h"
#include "window/form_commands.h"
#include "window/form_controls.h"

class TForm1 : private rumbalis::window::FormControls {
 public:
  // Makes the window, hidden, with all its controls and their start texts. `title` is the
  // application title, which the error box bears; `owner` the application's window, which
  // minimising the window minimises. Throws std::bad_alloc when the system cannot.
  TForm1(HINSTANCE instance, std::wstring title, HWND owner);
  ~TForm1() override;
  TForm1(const TForm1&) = delete;
  TForm1& operator=(const TForm1&) = delete;

  HWND Handle() const { return window_; }

  // The window's own keys, every window's (window/keyboard.h), taken before a control sees
  // them: Tab and Shift+Tab in the keyboard order, Return on a focused button, Alt and an
  // access key. True when `message` was one and has been handled.
  bool HandleDialogKey(const MSG& message);

 private:
  static LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
  LRESULT Handle(UINT message, WPARAM wparam, LPARAM lparam);

  void MakeControls(HINSTANCE instance);
  HWND Control(std::string_view name) const;
  HWND ControlHolding(HWND window) const;
  bool IsLabel(HWND control) const;
  std::optional<rumbalis::window::Button> ButtonOf(HWND control) const;
  void MoveFocus(bool backwards);
  void FitLabel(HWND label);

  std::string FieldText(rumbalis::window::Field field) override;
  void SetFieldText(rumbalis::window::Field field, std::string_view text) override;
  void SetLabelText(rumbalis::window::ValueLabel label, std::string_view text) override;
  void EmptyCodeList() override;
  void AppendCodeLines(std::string_view text, std::size_t lines) override;
  void SelectWholeCodeList() override;
  void CopyCodeListSelection() override;
  void FocusCodeList() override;
  void ShowError(std::string_view message) override;

  std::wstring title_;
  rumbalis::win32::WindowFonts fonts_;
  HWND owner_ = nullptr;
  HWND window_ = nullptr;
  std::vector<HWND> controls_;  // as kControlDesigns lists them
  std::optional<rumbalis::win32::CodeList> Memo1;
  HWND focus_ = nullptr;  // the control that has the focus while the window is active
  rumbalis::window::FormCommands commands_{*this};
};
