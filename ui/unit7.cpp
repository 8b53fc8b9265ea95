#include "ui/unit7.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <exception>
#include <string>

#include "core/segment/calculate_segment.h"
#include "ui/code_list.h"
#include "ui/control_text.h"
#include "ui/error_box.h"
#include "ui/return_clicks_button.h"
#include "ui/window_font.h"
#include "ui_unit7.h"  // made by uic from unit7.ui

using rumbalis::Empty;
using rumbalis::ReadText;
using rumbalis::SetText;

TForm1::TForm1(QWidget* parent) : QWidget(parent) {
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

  OnClick(Button1, &TForm1::Button1Click);
  OnClick(Button2, &TForm1::Button2Click);
  OnClick(Button3, &TForm1::Button3Click);
  OnClick(Button4, &TForm1::Button4Click);
}

// The fields are emptied with no way back: Undo in a field finds nothing to restore.
void TForm1::Button2Click(QObject* /*Sender*/) {
  Empty(*Edit1);
  Empty(*Edit2);
  Empty(*Edit3);
  Empty(*Edit4);
  Empty(*Edit6);
  Memo1->Empty();
  SetText(*Label13, "");
  SetText(*Label14, "");
  SetText(*Label17, "");
}

void TForm1::Button1Click(QObject* /*Sender*/) {
  const std::string startLon = ReadText(*Edit1);
  const std::string startLat = ReadText(*Edit2);
  const std::string arrivalLon = ReadText(*Edit3);
  const std::string arrivalLat = ReadText(*Edit4);
  const std::string markerName = ReadText(*Edit6);
  rumbalis::CalculateSegment({startLon, startLat, arrivalLon, arrivalLat, markerName}, *this);
}

void TForm1::Button3Click(QObject* /*Sender*/) {
  Memo1->SelectAll();
  Memo1->CopySelection();
  Memo1->TakeFocus();
}

void TForm1::Button4Click(QObject* /*Sender*/) {
  Edit1->setText(Edit3->text());
  Edit2->setText(Edit4->text());
  Empty(*Edit3);
  Empty(*Edit4);
  Memo1->Empty();
  Empty(*Edit6);
}

void TForm1::ClearCodeList() {
  Memo1->Empty();
}
void TForm1::ShowDistance(std::string_view text) {
  SetText(*Label17, text);
}
void TForm1::ShowMarkerCount(std::string_view text) {
  SetText(*Label14, text);
}
void TForm1::ShowDirection(std::string_view text) {
  SetText(*Label13, text);
}
// A list too long for the window is refused before a million lines are made for nothing.
void TForm1::ExpectCodeLines(std::uint32_t count, std::size_t first_line_length) {
  Memo1->ExpectLines(count, first_line_length);
}
void TForm1::AddCodeLine(const rumbalis::CodeLine& line) {
  Memo1->AddLine(line.Text);
}

void TForm1::OnClick(QPushButton* button, Command command) {
  rumbalis::ClickWithReturn(*button);
  connect(button, &QPushButton::clicked, this,
          [this, button, command] { RunCommand(command, button); });
}

// Whatever a command raises, memory running out included, ends in the error box: no command
// ends the program.
void TForm1::RunCommand(Command command, QObject* sender) {
  std::exception_ptr error;
  try {
    (this->*command)(sender);
  } catch (...) {
    error = std::current_exception();
  }
  try {
    // The lines of a command go into the list before anything can show or read it.
    Memo1->InsertAddedLines();
  } catch (...) {
    Memo1->Empty();  // a list that could not be put in whole is not shown in part
    if (!error) error = std::current_exception();
  }
  if (error) rumbalis::ShowErrorBox(error);
}
