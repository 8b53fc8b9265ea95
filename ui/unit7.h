// Unit7: the main window TForm1 and its four commands, one for each button.
#pragma once

#include <QWidget>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/segment/segment_output.h"

class CodeList;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The controls come from the layout file unit7.ui, by their names there (Label1, Edit1, Memo1,
// Button1...). The window shows the results of the calculation that Calculate runs.
class TForm1 : public QWidget, public rumbalis::SegmentOutput {
  Q_OBJECT

 public:
  explicit TForm1(QWidget* parent = nullptr);

 private:
  void Button2Click(QObject* Sender);  // Clear all
  void Button1Click(QObject* Sender);  // Calculate
  void Button3Click(QObject* Sender);  // Copy code
  void Button4Click(QObject* Sender);  // Next segment

  // What Calculate shows, as the calculation hands it over.
  void ClearCodeList() override;
  void ShowDistance(std::string_view text) override;
  void ShowMarkerCount(std::string_view text) override;
  void ShowDirection(std::string_view text) override;
  void ExpectCodeLines(std::uint32_t count, std::size_t first_line_length) override;
  void AddCodeLine(const rumbalis::CodeLine& line) override;

  using Command = void (TForm1::*)(QObject*);
  // Binds a button's click to its command. An error stays inside: the error box shows it.
  void OnClick(QPushButton* button, Command command);
  void RunCommand(Command command, QObject* sender);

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
