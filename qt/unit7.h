// Unit7: the main window TForm1 on Qt, its controls made by uic from the shared layout file
// (window/unit7.ui), its four commands the shared window's (window/form_commands.h).
#pragma once

#include <QWidget>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "window/form_commands.h"
#include "window/form_controls.h"

class QLabel;
class QLineEdit;
namespace Ui {
class TForm1;
}

// The commands behind the buttons are the shared window's; the window lends them its controls,
// found by the names that the commands use (window/form_names.h).
class TForm1 : public QWidget, private rumbalis::window::FormControls {
  Q_OBJECT

 public:
  explicit TForm1(QWidget* parent = nullptr);
  ~TForm1() override;

 protected:
  // Tab and Shift+Tab, from any control: round the keyboard order, every window's
  // (window/keyboard.h).
  bool focusNextPrevChild(bool next) override;

 private:
  // Binds a button's click, by the mouse, the keyboard or its access key, to its command.
  void OnClick(rumbalis::window::Button command);

  QLineEdit& FieldOf(rumbalis::window::Field field) const;
  QLabel& LabelOf(rumbalis::window::ValueLabel label) const;

  std::string FieldText(rumbalis::window::Field field) override;
  void SetFieldText(rumbalis::window::Field field, std::string_view text) override;
  void SetLabelText(rumbalis::window::ValueLabel label, std::string_view text) override;
  void EmptyCodeList() override;
  void AppendCodeLines(std::string_view text, std::size_t lines) override;
  void SelectWholeCodeList() override;
  void CopyCodeListSelection() override;
  void FocusCodeList() override;
  void ShowError(std::string_view message) override;

  // The controls, as uic makes them from the layout file: by their names there.
  std::unique_ptr<Ui::TForm1> layout_;
  rumbalis::window::FormCommands commands_{*this};
};
