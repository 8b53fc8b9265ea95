// Reading and writing the texts of the window's controls. The calculation works on UTF-8 bytes.
#pragma once

#include <string>
#include <string_view>

class QLabel;
class QLineEdit;
class QWidget;

namespace rumbalis {

std::string ReadText(const QLineEdit& field);
// Replaces the field's text and its undo history: Undo brings the old text back no more.
void SetText(QLineEdit& field, std::string_view text);
// A label sizes itself to its text, growing to the right.
void SetText(QLabel& label, std::string_view text);
void FitLabelsToText(QWidget& window);

}  // namespace rumbalis
