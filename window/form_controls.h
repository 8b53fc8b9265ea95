// What the window's four commands need of a window's controls, named for what the commands do
// with them. Each window (the Qt window, the Windows window, the web page) implements it over its
// own controls; the commands themselves (form_commands.h) are written once.
#pragma once

#include <string>
#include <string_view>

#include "window/form_names.h"  // Field and ValueLabel, made from the layout

namespace rumbalis::window {

// Texts are UTF-8. Every operation takes effect before it returns. An operation that fails
// raises (std::bad_alloc when memory ran out); the commands' failure rule handles it.
class FormControls {
 public:
  virtual ~FormControls() = default;

  // The field's text as it stands, unchecked.
  virtual std::string FieldText(Field field) = 0;
  // Replaces the field's whole text, leaving nothing for the field's Undo to bring back.
  virtual void SetFieldText(Field field, std::string_view text) = 0;
  // Replaces the label's text; the label fits itself to it.
  virtual void SetLabelText(ValueLabel label, std::string_view text) = 0;

  // The code list (Memo1). The program's changes leave nothing for the list's Undo either.
  virtual void EmptyCodeList() = 0;
  // Adds `lines` lines at the end of the list: `text` holds them, each followed by a carriage
  // return and a line feed. The list is empty or ends with a line break when this is called.
  virtual void AppendCodeLines(std::string_view text, std::size_t lines) = 0;
  virtual void SelectWholeCodeList() = 0;
  // Puts the list's selection on the clipboard as plain text, line ends as they stand (CR LF).
  // Raises ClipboardRefused (error_text.h) when the clipboard does not take it. A window whose
  // clipboard answers later (the page's) returns at once, and tells the commands of a refusal
  // with FormCommands::ShowRefusedCopy.
  virtual void CopyCodeListSelection() = 0;
  virtual void FocusCodeList() = 0;

  // The error box: the message with the stop sign and OK, titled with the application title,
  // modal for the whole program; the focus goes back where it was once it is closed. It may
  // return at once where the front end's box is closed later (the page's).
  virtual void ShowError(std::string_view message) = 0;
};

}  // namespace rumbalis::window
