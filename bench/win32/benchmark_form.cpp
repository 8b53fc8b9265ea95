/*
 * Stands in for the window when its commands are run: field texts are kept in an array of five
 * strings, and code-list operations are passed to the control being measured. With a null list
 * those operations do nothing, which leaves the calculation alone to be timed.
 */
#include "bench/win32/benchmark_form.h"

namespace rumbalis::bench {
namespace {

std::size_t IndexOf(form::Field field) {
  switch (field) {
    case form::Field::Edit1:
      return 0;
    case form::Field::Edit2:
      return 1;
    case form::Field::Edit3:
      return 2;
    case form::Field::Edit4:
      return 3;
    // Leaves the switch for the last slot, 4, the marker name.
    case form::Field::Edit6:
      break;
  }
  return 4;
}

}  // namespace

std::string BenchmarkForm::FieldText(form::Field field) {
  return fields_[IndexOf(field)];
}

void BenchmarkForm::SetFieldText(form::Field field, std::string_view text) {
  fields_[IndexOf(field)] = text;
}

void BenchmarkForm::EmptyCodeList() {
  if (list_ != nullptr) list_->Empty();
}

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
