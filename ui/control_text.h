// Reading and writing the texts of the window's controls. The calculation works on UTF-8 bytes.
#pragma once

#include <string>
#include <string_view>

class QLabel;
class QLineEdit;
class QWidget;

namespace rumbalis {

std::string ReadText(const QLineEdit& field);
// Empties the field and its undo history: Undo brings nothing back.
void Empty(QLineEdit& field);
// A label sizes itself to its text, growing to the right.
void SetText(QLabel& label, std::string_view text);
void FitLabelsToText(QWidget& window);

}  // namespace rumbalis
