// The code list: a QScintilla editor set up as a plain multi-line text box, the one editor that
// stays fast with the hundreds of thousands of lines a long segment gives.
#pragma once

#include <Qsci/qsciscintilla.h>

#include <QStringList>
#include <string_view>

class CodeList : public QsciScintilla {
  Q_OBJECT

 public:
  explicit CodeList(QWidget* parent = nullptr);

  // The operations that the window's commands use.
  QString Text() { return text(); }
  void Empty();
  // Lines at the end of the list in one insertion: UTF-8, each ended by its line break.
  void AppendLines(std::string_view lines);
  void SelectAll();
  // Throws rumbalis::window::ClipboardRefused when the clipboard did not take the selection.
  void CopySelection();
  void TakeFocus();

  // The start text of the layout file: each line with its line break.
  void setLines(const QStringList& lines);

 protected:
  void changeEvent(QEvent* event) override;
  bool focusNextPrevChild(bool next) override;

 private:
  void DrawTextInWidgetFont();
  void MoveHorizontallyByTheWindowsSteps();
  // The program's own changes keep no undo history, which would double the memory of a long
  // list.
  void ReplaceText(std::string_view text);
  void AppendText(std::string_view text);
  template <typename Change>
  void WithoutChangeNotices(Change change);
};
