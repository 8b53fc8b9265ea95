// Unit7: the main window TForm1 and its four commands, one for each button.
#pragma once

#include <QWidget>
#include <cstddef>
#include <string>
#include <string_view>

#include "form/form_commands.h"
#include "form/form_controls.h"

class CodeList;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The controls come from the layout file unit7.ui, by their names there (Label1, Edit1, Memo1,
// Button1...). The commands behind the buttons are the form's (form/form_commands.h); the
// window lends them its controls.
class TForm1 : public QWidget, private rumbalis::form::FormControls {
  Q_OBJECT

 public:
  explicit TForm1(QWidget* parent = nullptr);

 private:
  // Binds a button's click, by the mouse, the keyboard or its access key, to its command.
  void OnClick(QPushButton* button, rumbalis::form::Button command);

  QLineEdit& FieldOf(rumbalis::form::Field field) const;
  QLabel& LabelOf(rumbalis::form::ValueLabel label) const;

  std::string FieldText(rumbalis::form::Field field) override;
  void SetFieldText(rumbalis::form::Field field, std::string_view text) override;
  void SetLabelText(rumbalis::form::ValueLabel label, std::string_view text) override;
  void EmptyCodeList() override;
  void AppendCodeLines(std::string_view text, std::size_t lines) override;
  void SelectWholeCodeList() override;
  void CopyCodeListSelection() override;
  void FocusCodeList() override;
  void ShowError(std::string_view message) override;

  rumbalis::form::FormCommands commands_{*this};

  QLabel* Label1;
  QPushButton* Button1;
  QLabel* Label10;
  QLabel* Label11;
  QLabel* Label12;
  QPushButton* Button2;
  CodeList* Memo1;
  QLabel* Label13;
  QLabel* Label14;
  QLabel* Label15;
  QGroupBox* GroupBox1;
  QLabel* Label2;
  QLabel* Label3;
  QLabel* Label4;
  QLabel* Label5;
  QLabel* Label6;
  QLabel* Label7;
  QLabel* Label9;
  QLabel* Label16;
  QLineEdit* Edit6;
  QLabel* Label8;
  QLabel* Label17;
  QPushButton* Button3;
  QLineEdit* Edit1;
  QLineEdit* Edit2;
  QLineEdit* Edit3;
  QLineEdit* Edit4;
  QPushButton* Button4;
};
