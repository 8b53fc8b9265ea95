#include "ui/unit7.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "ui/code_list.h"
#include "ui/control_text.h"
#include "ui/error_box.h"
#include "ui/return_clicks_button.h"
#include "ui/window_font.h"
#include "ui_unit7.h"  // made by uic from unit7.ui

using rumbalis::form::Button;
using rumbalis::form::Field;
using rumbalis::form::ValueLabel;

TForm1::TForm1(QWidget* parent) : QWidget(parent) {
  rumbalis::UseFontStandIn();
  Ui::TForm1 layout;
  layout.setupUi(this);
  Label1 = layout.Label1;
  Button1 = layout.Button1;
  Label10 = layout.Label10;
  Label11 = layout.Label11;
  Label12 = layout.Label12;
  Button2 = layout.Button2;
  Memo1 = layout.Memo1;
  Label13 = layout.Label13;
  Label14 = layout.Label14;
  Label15 = layout.Label15;
  GroupBox1 = layout.GroupBox1;
  Label2 = layout.Label2;
  Label3 = layout.Label3;
  Label4 = layout.Label4;
  Label5 = layout.Label5;
  Label6 = layout.Label6;
  Label7 = layout.Label7;
  Label9 = layout.Label9;
  Label16 = layout.Label16;
  Edit6 = layout.Edit6;
  Label8 = layout.Label8;
  Label17 = layout.Label17;
  Button3 = layout.Button3;
  Edit1 = layout.Edit1;
  Edit2 = layout.Edit2;
  Edit3 = layout.Edit3;
  Edit4 = layout.Edit4;
  Button4 = layout.Button4;

  // uic applies only the size of the form; the designed place is taken as it stands.
  move(259, 140);
  rumbalis::ApplyFontHeights(*this);
  rumbalis::FitLabelsToText(*this);
  Button1->setFocus();

  OnClick(Button1, Button::Button1);
  OnClick(Button2, Button::Button2);
  OnClick(Button3, Button::Button3);
  OnClick(Button4, Button::Button4);
}

void TForm1::OnClick(QPushButton* button, Button command) {
  rumbalis::ClickWithReturn(*button);
  connect(button, &QPushButton::clicked, this, [this, command] { commands_.Click(command); });
}

QLineEdit& TForm1::FieldOf(Field field) const {
  switch (field) {
    case Field::Edit1:
      return *Edit1;
    case Field::Edit2:
      return *Edit2;
    case Field::Edit3:
      return *Edit3;
    case Field::Edit4:
      return *Edit4;
    case Field::Edit6:
      break;
  }
  return *Edit6;
}

QLabel& TForm1::LabelOf(ValueLabel label) const {
  switch (label) {
    case ValueLabel::Label13:
      return *Label13;
    case ValueLabel::Label14:
      return *Label14;
    case ValueLabel::Label17:
      break;
  }
  return *Label17;
}

std::string TForm1::FieldText(Field field) {
  return rumbalis::ReadText(FieldOf(field));
}

void TForm1::SetFieldText(Field field, std::string_view text) {
  rumbalis::SetText(FieldOf(field), text);
}

void TForm1::SetLabelText(ValueLabel label, std::string_view text) {
  rumbalis::SetText(LabelOf(label), text);
}

void TForm1::EmptyCodeList() {
  Memo1->Empty();
}

void TForm1::AppendCodeLines(std::string_view text, std::size_t /*lines*/) {
  Memo1->AppendLines(text);
}

void TForm1::SelectWholeCodeList() {
  Memo1->SelectAll();
}

void TForm1::CopyCodeListSelection() {
  Memo1->CopySelection();
}

void TForm1::FocusCodeList() {
  Memo1->TakeFocus();
}

void TForm1::ShowError(std::string_view message) {
  rumbalis::ShowErrorBox(message);
}
