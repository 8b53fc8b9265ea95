// The page's controls as the window's commands see them: each operation is handed to the page's
// script (web/src/page_controls.js), which does what only a browser can do with its elements.
// Copy code's clipboard answers later: the script tells a refusal to RumbalisCopyRefused
// (page_exports.cpp).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "window/form_controls.h"

namespace rumbalis::web {

class PageControls : public window::FormControls {
 public:
  std::string FieldText(window::Field field) override;
  void SetFieldText(window::Field field, std::string_view text) override;
  void SetLabelText(window::ValueLabel label, std::string_view text) override;
  void EmptyCodeList() override;
  void AppendCodeLines(std::string_view text, std::size_t lines) override;
  void SelectWholeCodeList() override;
  void CopyCodeListSelection() override;
  void FocusCodeList() override;
  void ShowError(std::string_view message) override;
};

// For the warm-up before the first click: the fields of a long segment (0 0 to 0 36, "P"), and
// its list handed to the script's warm-up, which makes an editor document of it and drops it.
// Nothing on the page changes.
class WarmUpControls : public window::FormControls {
 public:
  std::string FieldText(window::Field field) override;
  void SetFieldText(window::Field, std::string_view) override {}
  void SetLabelText(window::ValueLabel, std::string_view) override {}
  void EmptyCodeList() override {}
  void AppendCodeLines(std::string_view text, std::size_t lines) override;
  void SelectWholeCodeList() override {}
  void CopyCodeListSelection() override {}
  void FocusCodeList() override {}
  void ShowError(std::string_view) override {}
};

}  // namespace rumbalis::web
