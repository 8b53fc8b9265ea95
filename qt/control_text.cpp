/*
 * Carries text between UTF-8 strings and Qt's controls, and resizes labels to fit what they show.
 */
#include "qt/control_text.h"

#include <QLabel>
#include <QLineEdit>

namespace rumbalis {
namespace {

// The length is passed because a view need not end in a null byte.
QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

std::string ReadText(const QLineEdit& field) {
  return field.text().toUtf8().toStdString();
}

void SetText(QLineEdit& field, std::string_view text) {
  field.setText(FromUtf8(text));  // unlike clear() or typing, setText leaves nothing to undo
}

void SetText(QLabel& label, std::string_view text) {
  label.setText(FromUtf8(text));
  label.adjustSize();
}

// findChildren also reaches labels nested inside other widgets.
void FitLabelsToText(QWidget& window) {
  for (QLabel* label : window.findChildren<QLabel*>()) label->adjustSize();
}

}  // namespace rumbalis
