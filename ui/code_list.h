// The code list: a QScintilla editor set up as a plain multi-line text box, the one editor that
// stays fast with the hundreds of thousands of lines a long segment gives.
#pragma once

#include <Qsci/qsciscintilla.h>

#include <QStringList>
#include <string_view>

#include "ui/code_line_batch.h"

class CodeList : public QsciScintilla {
  Q_OBJECT

 public:
  explicit CodeList(QWidget* parent = nullptr);

  // The operations that the window's commands use. Whatever reads or shows the list first puts
  // in the lines added so far.
  QString Text();
  void Empty();
  void AddLine(std::string_view line);  // UTF-8; raises rumbalis::CodeListTooLong
  // Raises rumbalis::CodeListTooLong at once when `lines` more would not fit; otherwise makes
  // room for them, each about `line_length` long.
  void ExpectLines(std::size_t lines, std::size_t line_length) {
    added_.Expect(lines, line_length);
  }
  std::size_t LinesAdded() const { return added_.Lines(); }
  void SelectAll();
  void CopySelection();
  void TakeFocus();
  // Puts the lines added since the last insertion into the editor, in one go.
  void InsertAddedLines();

  // The start text of the layout file: each line with its line break.
  void setLines(const QStringList& lines);

 protected:
  void changeEvent(QEvent* event) override;
  bool focusNextPrevChild(bool next) override;

 private:
  void DrawTextInWidgetFont();
  // The program's own changes keep no undo history, which would double the memory of a long
  // list.
  void ReplaceText(std::string_view text);
  void AppendText(std::string_view text);
  template <typename Change>
  void WithoutChangeNotices(Change change);

  rumbalis::CodeLineBatch added_;
};
