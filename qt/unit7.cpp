#include "qt/unit7.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "qt/code_list.h"
#include "qt/control_text.h"
#include "qt/error_box.h"
#include "qt/return_clicks_button.h"
#include "qt/value_label_accessible.h"
#include "qt/window_font.h"
#include "ui_unit7.h"  // made by uic from window/unit7.ui
#include "window/keyboard.h"

using rumbalis::window::Button;
using rumbalis::window::Field;
using rumbalis::window::ValueLabel;

namespace {

// The window's control of that name, as the layout file names it.
template <typename Control>
Control& Named(const QWidget& window, std::string_view name) {
  auto* control = window.findChild<Control*>(
      QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())));
  Q_ASSERT(control != nullptr);  // form_names.h is made from the same layout file
  return *control;
}

}  // namespace

TForm1::TForm1(QWidget* parent) : QWidget(parent), layout_(std::make_unique<Ui::TForm1>()) {
  rumbalis::UseFontStandIn();
  rumbalis::ReadValueLabelsAsText();
  layout_->setupUi(this);
  // What a screen reader calls each control, from the layout's table.
  for (const auto& [control, name] : rumbalis::window::kAccessibleNames)
    Named<QWidget>(*this, control)
        .setAccessibleName(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
  // uic applies only the size of the form; the designed place is taken as it stands.
  move(rumbalis::window::kWindowLeft, rumbalis::window::kWindowTop);
  rumbalis::ApplyFontHeights(*this);
  rumbalis::FitLabelsToText(*this);
  layout_->Button1->setFocus();
  for (std::size_t button = 0; button < rumbalis::window::kButtonNames.size(); ++button)
    OnClick(static_cast<Button>(button));
}

TForm1::~TForm1() = default;

bool TForm1::focusNextPrevChild(bool next) {
  // The window's control that has the focus, or holds what has it (the code list's view).
  QWidget* from = QApplication::focusWidget();
  while (from != nullptr && from != this &&
         rumbalis::window::FocusStopOf(from->objectName().toStdString()) == nullptr)
    from = from->parentWidget();
  const std::string name = from != nullptr && from != this ? from->objectName().toStdString() : "";
  const rumbalis::window::FocusStop& stop = rumbalis::window::NextFocusStop(name, !next);
  auto& target = Named<QWidget>(*this, stop.Name);
  target.setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
  if (auto* field = qobject_cast<QLineEdit*>(&target); field != nullptr && stop.SelectsText)
    field->selectAll();
  return true;
}

void TForm1::OnClick(Button command) {
  auto& button = Named<QPushButton>(*this, NameOf(command));
  rumbalis::ClickWithReturn(button);
  connect(&button, &QPushButton::clicked, this, [this, command] { commands_.Click(command); });
}

QLineEdit& TForm1::FieldOf(Field field) const {
  return Named<QLineEdit>(*this, NameOf(field));
}

QLabel& TForm1::LabelOf(ValueLabel label) const {
  return Named<QLabel>(*this, NameOf(label));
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
  layout_->Memo1->Empty();
}

void TForm1::AppendCodeLines(std::string_view text, std::size_t /*lines*/) {
  layout_->Memo1->AppendLines(text);
}

void TForm1::SelectWholeCodeList() {
  layout_->Memo1->SelectAll();
}

void TForm1::CopyCodeListSelection() {
  layout_->Memo1->CopySelection();
}

void TForm1::FocusCodeList() {
  layout_->Memo1->TakeFocus();
}

void TForm1::ShowError(std::string_view message) {
  rumbalis::ShowErrorBox(message);
}
