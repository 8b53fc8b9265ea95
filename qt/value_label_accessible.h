// What a screen reader reads of a value label (the distance, the count, the direction): named by
// its caption (window/form_names.h), its shown text readable as the text of any label is. Qt's
// own label gives a named label's text to no one.
#pragma once

#include <QAccessibleWidget>

class QLabel;

namespace rumbalis {

class ValueLabelAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  explicit ValueLabelAccessible(QLabel* label);

  void* interface_cast(QAccessible::InterfaceType type) override;

  // The shown text, read only: no selection, the caret at its start.
  QString text(int startOffset, int endOffset) const override;
  int characterCount() const override;
  void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
  int selectionCount() const override { return 0; }
  void addSelection(int /*startOffset*/, int /*endOffset*/) override {}
  void removeSelection(int /*selectionIndex*/) override {}
  void setSelection(int /*selectionIndex*/, int /*startOffset*/, int /*endOffset*/) override {}
  int cursorPosition() const override { return 0; }
  void setCursorPosition(int /*position*/) override {}
  QRect characterRect(int offset) const override;
  int offsetAtPoint(const QPoint& point) const override;
  void scrollToSubstring(int /*startIndex*/, int /*endIndex*/) override {}
  QString attributes(int offset, int* startOffset, int* endOffset) const override;

  using QAccessibleWidget::text;

 private:
  QString Shown() const;
};

// Makes the window's value labels answer screen readers as above; once, before the window is
// built.
void ReadValueLabelsAsText();

}  // namespace rumbalis
