/*
 * Keeps the fields in memory and passes list calls to the control, or drops them when it is null.
 */
#include "bench/win32/benchmark_form.h"

namespace rumbalis::bench {

// The enumerator's value is the index, so it must be below 5.
std::string BenchmarkForm::FieldText(window::Field field) {
  return fields_[static_cast<std::size_t>(field)];
}

void BenchmarkForm::SetFieldText(window::Field field, std::string_view text) {
  fields_[static_cast<std::size_t>(field)] = text;
}

void BenchmarkForm::EmptyCodeList() {
  if (list_ != nullptr) list_->Empty();
}

// The line count is not passed on.
void BenchmarkForm::AppendCodeLines(std::string_view text, std::size_t) {
  if (list_ != nullptr) list_->Append(text);
}

void BenchmarkForm::SelectWholeCodeList() {
  if (list_ != nullptr) list_->SelectAll();
}

void BenchmarkForm::CopyCodeListSelection() {
  if (list_ != nullptr) list_->CopySelection();
}

}  // namespace rumbalis::bench
