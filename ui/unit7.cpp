#include "ui/unit7.h"

#include <cstdint>
#include <exception>
#include <string>

#include "core/segment/calculate_segment.h"
#include "ui/control_text.h"
#include "ui/error_box.h"
#include "ui/window_font.h"

using rumbalis::ReadText;
using rumbalis::SetText;

TForm1::TForm1(QWidget* parent) : QWidget(parent) {
  setupUi(this);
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

void TForm1::Button2Click(QObject* /*Sender*/) {
  Edit1->clear();
  Edit2->clear();
  Edit3->clear();
  Edit4->clear();
  Edit6->clear();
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
  Edit3->clear();
  Edit4->clear();
  Memo1->Empty();
  Edit6->clear();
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
  connect(button, &QPushButton::clicked, this,
          [this, button, command] { RunCommand(command, button); });
}

void TForm1::RunCommand(Command command, QObject* sender) {
  std::exception_ptr error;
  try {
    (this->*command)(sender);
  } catch (...) {
    error = std::current_exception();
  }
  // The lines of a command go into the list before anything can show or read it.
  Memo1->InsertAddedLines();
  if (error) rumbalis::ShowErrorBox(error);
}
