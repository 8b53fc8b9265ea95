// A stand-in for a front end's controls: it holds their texts, the selection, the focus and the
// clipboard as a window would, and records every operation the commands make, in order. An
// operation can be made to fail, as a control that runs out of memory does.
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "window/form_controls.h"

namespace rumbalis::window::testing {

// What the window shows; a test states the parts it expects.
struct FormState {
  std::array<std::string, 5> Fields;  // Edit1, Edit2, Edit3, Edit4, Edit6
  std::array<std::string, 3> Labels;  // Label13 direction, Label14 count, Label17 distance
  std::string List;                   // Memo1, line ends as they stand
  bool ListWhollySelected = false;
  std::string Focus;  // the name of the control with the keyboard focus
  std::optional<std::string> Clipboard;
  std::vector<std::string> Errors;  // the messages shown, in order

  bool operator==(const FormState&) const = default;
};

// The window as it starts: the fields read their names, the list "Memo1", the focus on Button1.
inline FormState StartState() {
  return {{"Edit1", "Edit2", "Edit3", "Edit4", "Edit6"}, {}, "Memo1\r\n", false, "Button1", {}, {}};
}

class RecordingControls : public FormControls {
 public:
  explicit RecordingControls(FormState state = StartState()) : state_(std::move(state)) {}

  const FormState& State() const { return state_; }
  // Each operation as "Operation Control [text]", e.g. "SetFieldText Edit1 -58.5".
  const std::vector<std::string>& Journal() const { return journal_; }
  // The operation whose journal entry starts with `entry` raises `failure` instead (once).
  void FailAt(std::string entry, std::function<void()> failure) {
    fail_at_ = std::move(entry);
    failure_ = std::move(failure);
  }

  std::string FieldText(Field field) override {
    Record("FieldText " + std::string(NameOf(field)));
    return state_.Fields[static_cast<std::size_t>(field)];
  }
  void SetFieldText(Field field, std::string_view text) override {
    Record("SetFieldText " + std::string(NameOf(field)) + " " + std::string(text));
    state_.Fields[static_cast<std::size_t>(field)] = text;
  }
  void SetLabelText(ValueLabel label, std::string_view text) override {
    Record("SetLabelText " + std::string(NameOf(label)) + " " + std::string(text));
    state_.Labels[static_cast<std::size_t>(label)] = text;
  }
  void EmptyCodeList() override {
    Record("EmptyCodeList");
    state_.List.clear();
    state_.ListWhollySelected = false;
  }
  void AppendCodeLines(std::string_view text, std::size_t lines) override {
    Record("AppendCodeLines " + std::to_string(lines));
    state_.List += text;
    state_.ListWhollySelected = false;
  }
  void SelectWholeCodeList() override {
    Record("SelectWholeCodeList");
    state_.ListWhollySelected = true;
  }
  void CopyCodeListSelection() override {
    Record("CopyCodeListSelection");
    // As a text box copies: an empty selection leaves the clipboard as it was.
    if (state_.ListWhollySelected && !state_.List.empty()) state_.Clipboard = state_.List;
  }
  void FocusCodeList() override {
    Record("FocusCodeList");
    state_.Focus = "Memo1";
  }
  void ShowError(std::string_view message) override {
    Record("ShowError " + std::string(message));
    state_.Errors.emplace_back(message);
  }

 private:
  void Record(std::string entry) {
    const bool fails = fail_at_ && entry.starts_with(*fail_at_);
    journal_.push_back(std::move(entry));
    if (fails) {
      fail_at_.reset();
      failure_();
    }
  }

  FormState state_;
  std::vector<std::string> journal_;
  std::optional<std::string> fail_at_;
  std::function<void()> failure_;
};

}  // namespace rumbalis::window::testing
