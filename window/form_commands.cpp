#include "window/form_commands.h"

#include <string>

#include "core/segment/calculate_segment.h"
#include "window/error_text.h"

namespace rumbalis::window {

void FormCommands::Click(Button button) noexcept {
  std::exception_ptr error;
  try {
    Run(button);
  } catch (...) {
    error = std::current_exception();
  }
  try {
    InsertAddedLines();
  } catch (...) {
    // A list that could not be put in whole is not shown in part.
    added_.Clear();
    try {
      controls_.EmptyCodeList();
    } catch (...) {
      // Emptying frees memory; if even that fails, the box below still says why.
    }
    if (!error) error = std::current_exception();
  }
  if (error) ShowError(error);
}

void FormCommands::ShowRefusedCopy() noexcept {
  std::exception_ptr error;
  try {
    throw ClipboardRefused();
  } catch (...) {
    error = std::current_exception();  // std::bad_alloc, if even the message found no memory
  }
  ShowError(error);
}

void FormCommands::Run(Button button) {
  switch (button) {
    case Button::Button1:
      return Button1Click();
    case Button::Button2:
      return Button2Click();
    case Button::Button3:
      return Button3Click();
    case Button::Button4:
      return Button4Click();
  }
}

// The fields are emptied with no way back: Undo in a field finds nothing to restore.
void FormCommands::Button2Click() {
  for (const Field field : {Field::Edit1, Field::Edit2, Field::Edit3, Field::Edit4, Field::Edit6})
    controls_.SetFieldText(field, {});
  controls_.EmptyCodeList();
  for (const ValueLabel label : {ValueLabel::Label13, ValueLabel::Label14, ValueLabel::Label17})
    controls_.SetLabelText(label, {});
}

void FormCommands::Button1Click() {
  const std::string startLon = controls_.FieldText(Field::Edit1);
  const std::string startLat = controls_.FieldText(Field::Edit2);
  const std::string arrivalLon = controls_.FieldText(Field::Edit3);
  const std::string arrivalLat = controls_.FieldText(Field::Edit4);
  const std::string markerName = controls_.FieldText(Field::Edit6);
  CalculateSegment({startLon, startLat, arrivalLon, arrivalLat, markerName}, *this);
}

// A copy that the clipboard refuses ends the command: the list stays selected, the focus where
// it was.
void FormCommands::Button3Click() {
  controls_.SelectWholeCodeList();
  controls_.CopyCodeListSelection();
  controls_.FocusCodeList();
}

// The arrival becomes the start of the next segment: its texts move as they are, unchecked.
void FormCommands::Button4Click() {
  controls_.SetFieldText(Field::Edit1, controls_.FieldText(Field::Edit3));
  controls_.SetFieldText(Field::Edit2, controls_.FieldText(Field::Edit4));
  controls_.SetFieldText(Field::Edit3, {});
  controls_.SetFieldText(Field::Edit4, {});
  controls_.EmptyCodeList();
  controls_.SetFieldText(Field::Edit6, {});
}

void FormCommands::ClearCodeList() {
  added_.Clear();
  controls_.EmptyCodeList();
}

void FormCommands::ShowDistance(std::string_view text) {
  controls_.SetLabelText(ValueLabel::Label17, text);
}

void FormCommands::ShowMarkerCount(std::string_view text) {
  controls_.SetLabelText(ValueLabel::Label14, text);
}

void FormCommands::ShowDirection(std::string_view text) {
  controls_.SetLabelText(ValueLabel::Label13, text);
}

// A list too long for the window is refused before a million lines are made for nothing.
void FormCommands::ExpectCodeLines(std::uint32_t count, std::size_t first_line_length) {
  added_.Expect(count, first_line_length);
}

void FormCommands::AddCodeLine(const CodeLine& line) {
  added_.Add(line.Text);
}

void FormCommands::InsertAddedLines() {
  if (added_.Empty()) return;
  const std::size_t lines = added_.Lines();
  const std::string text = added_.Take();
  controls_.AppendCodeLines(text, lines);
}

void FormCommands::ShowError(std::exception_ptr error) noexcept {
  std::string message;
  bool made = false;
  try {
    message = ShownErrorText(error);
    made = true;
  } catch (...) {
    // No memory even for the message: the fixed text needs none.
  }
  try {
    controls_.ShowError(made ? std::string_view(message) : kOutOfMemoryText);
  } catch (...) {
    // The box itself cannot be shown: the window stays as it is, and usable.
  }
}

}  // namespace rumbalis::window
