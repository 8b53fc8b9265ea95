/*
 * Converts between Qt's UTF-16 strings and UTF-8 bytes, and refits labels to their text.
 */
#include "ui/control_text.h"

#include <QLabel>
#include <QLineEdit>

namespace rumbalis {

std::string ReadText(const QLineEdit& field) {
  return field.text().toUtf8().toStdString();
}

void Empty(QLineEdit& field) {
  field.setText(QString());  // unlike clear(), which can be undone
}

void SetText(QLabel& label, std::string_view text) {
  // The size is passed along because a string_view need not end in a null byte.
  label.setText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
  label.adjustSize();
}

void FitLabelsToText(QWidget& window) {
  for (QLabel* label : window.findChildren<QLabel*>()) label->adjustSize();
}

}  // namespace rumbalis
