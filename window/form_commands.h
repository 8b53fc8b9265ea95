// The window's four commands, one for each button, and what happens when one fails: written
// once for every front end, which binds its controls (FormControls) and its buttons to them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <exception>
#include <string_view>

#include "core/segment/segment_output.h"
#include "window/code_line_batch.h"
#include "window/form_controls.h"

namespace rumbalis::window {

class FormCommands : private SegmentOutput {
 public:
  explicit FormCommands(FormControls& controls) : controls_(controls) {}

  // Runs the button's command to its end or to an error. Whatever the command raises, memory
  // running out included, ends in the error box: no command ends the program. The marker
  // lines made before an error are shown, unless the list cannot take them whole; then it is
  // left empty.
  void Click(Button button) noexcept;

  // For a window whose clipboard answers after Copy code has ended (the page's): the clipboard
  // refused the list, which the error box says as it says it for every window.
  void ShowRefusedCopy() noexcept;

 private:
  void Button2Click();  // Clear all
  void Button1Click();  // Calculate
  void Button3Click();  // Copy code
  void Button4Click();  // Next segment

  // What Calculate shows, as the calculation hands it over. The lines are gathered and reach
  // the list in one insertion when the command ends: added one at a time, a long segment
  // would take an editor minutes.
  void ClearCodeList() override;
  void ShowDistance(std::string_view text) override;
  void ShowMarkerCount(std::string_view text) override;
  void ShowDirection(std::string_view text) override;
  void ExpectCodeLines(std::uint32_t count, std::size_t first_line_length) override;
  void AddCodeLine(const CodeLine& line) override;

  void Run(Button button);
  void InsertAddedLines();
  void ShowError(std::exception_ptr error) noexcept;

  FormControls& controls_;
  CodeLineBatch added_;
};

}  // namespace rumbalis::window
