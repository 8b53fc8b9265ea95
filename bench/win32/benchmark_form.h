// The window's commands (window/) on a form whose fields hold one segment and whose code list is
// the control under measurement: Calculate and Copy code run exactly as the window runs them.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "bench/win32/list_controls.h"
#include "window/form_controls.h"

namespace rumbalis::bench {

class BenchmarkForm : public window::FormControls {
 public:
  // The fields in the order of window::Field: start longitude and latitude, arrival longitude
  // and latitude, marker name. `list` is null for a list that keeps nothing.
  BenchmarkForm(std::array<std::string, 5> fields, ListControl* list)
      : fields_(std::move(fields)), list_(list) {}

  // The message of the last error box, empty while none was shown.
  const std::string& Error() const { return error_; }

  std::string FieldText(window::Field field) override;
  void SetFieldText(window::Field field, std::string_view text) override;
  void SetLabelText(window::ValueLabel, std::string_view) override {}
  void EmptyCodeList() override;
  void AppendCodeLines(std::string_view text, std::size_t lines) override;
  void SelectWholeCodeList() override;
  void CopyCodeListSelection() override;
  void FocusCodeList() override {}
  void ShowError(std::string_view message) override { error_ = message; }

 private:
  std::array<std::string, 5> fields_;
  ListControl* list_;
  std::string error_;
};

}  // namespace rumbalis::bench
