// The four commands, once for every front end: what each reads and changes, in which order,
// where the focus goes, and what a command that fails leaves behind. Against a recording
// stand-in for the controls.
#include "window/form_commands.h"

#include <gtest/gtest.h>

#include <new>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/window/recording_controls.h"
#include "window/error_text.h"

namespace rumbalis::window {
namespace {

using testing::FormState;
using testing::RecordingControls;
using testing::StartState;

constexpr const char* kWorkedExampleLines =
    "Marker ( -58.49750 -34.59875 Hito1 2 )\r\n"
    "Marker ( -58.49500 -34.59750 Hito2 2 )\r\n"
    "Marker ( -58.49250 -34.59625 Hito3 2 )\r\n";

// The window after the worked example's Calculate, the focus on Button1.
FormState AfterWorkedExample() {
  FormState state = StartState();
  state.Fields = {"-58.5", "-34.6", "-58.49", "-34.595", "Hito"};
  state.Labels = {"63.4", "     4", "   1.1"};
  state.List = kWorkedExampleLines;
  return state;
}

FormState WithFields(FormState state, std::array<std::string, 5> fields) {
  state.Fields = std::move(fields);
  return state;
}

struct CommandCase {
  const char* Name;
  FormState Before;
  Button Clicked;
  FormState After;
};

std::ostream& operator<<(std::ostream& out, const CommandCase& c) {
  return out << c.Name;
}

std::vector<CommandCase> CommandCases() {
  std::vector<CommandCase> cases;
  {
    // Every coordinate of the start texts reads as 0; the list's "Memo1" goes.
    FormState after = StartState();
    after.Labels = {"180.0", "     0", "   0.0"};
    after.List = "";
    cases.push_back({"CalculateStraightAfterStart", StartState(), Button::Button1, after});
  }
  {
    FormState before = WithFields(StartState(), {"-58.5", "-34.6", "-58.49", "-34.595", "Hito"});
    cases.push_back({"CalculateTheWorkedExample", before, Button::Button1, AfterWorkedExample()});
  }
  {
    FormState before = WithFields(StartState(), {"", "", "", "", ""});
    FormState after = before;
    after.Labels = {"180.0", "     0", "   0.0"};
    after.List = "";
    cases.push_back({"CalculateOnEmptyFieldsTakesZeros", before, Button::Button1, after});
  }
  {
    // An infinite longitude raises nothing: the distance is infinite and lists no marker.
    FormState before = WithFields(StartState(), {"0", "0", "1e5120", "0", "P"});
    FormState after = before;
    after.Labels = {"90.0", "     0", "  +Inf"};
    after.List = "";
    cases.push_back({"CalculateToAnInfiniteLongitude", before, Button::Button1, after});
  }
  {
    FormState after = StartState();
    after.ListWhollySelected = true;
    after.Focus = "Memo1";
    after.Clipboard = "Memo1\r\n";
    cases.push_back({"CopyCodeStraightAfterStart", StartState(), Button::Button3, after});
  }
  {
    FormState after = AfterWorkedExample();
    after.ListWhollySelected = true;
    after.Focus = "Memo1";
    after.Clipboard = kWorkedExampleLines;
    cases.push_back({"CopyCodeAfterCalculate", AfterWorkedExample(), Button::Button3, after});
  }
  {
    FormState before = AfterWorkedExample();
    before.Focus = "Edit2";
    FormState after = before;
    after.Fields = {};
    after.Labels = {};
    after.List = "";
    cases.push_back({"ClearAllEmptiesFieldsListAndValues", before, Button::Button2, after});
  }
  {
    FormState after = AfterWorkedExample();
    after.Fields = {"-58.49", "-34.595", "", "", ""};
    after.List = "";
    cases.push_back(
        {"NextSegmentMovesTheArrivalIntoTheStart", AfterWorkedExample(), Button::Button4, after});
  }
  {
    // Moved as typed, not read as a number.
    FormState before = WithFields(StartState(), {"1", "2", "-58,38", " 12.5 ", "P"});
    FormState after = WithFields(StartState(), {"-58,38", " 12.5 ", "", "", ""});
    after.List = "";
    cases.push_back({"NextSegmentMovesTextsUnchanged", before, Button::Button4, after});
  }
  {
    FormState before = WithFields(AfterWorkedExample(), {"-58.49", "-34.595", "", "", ""});
    FormState after = WithFields(AfterWorkedExample(), {"", "", "", "", ""});
    after.List = "";
    cases.push_back({"SecondNextSegmentEmptiesAllFourCoordinates", before, Button::Button4, after});
  }
  {
    // A coordinate beyond the extended range: the window stays as it was, the list included.
    FormState before = WithFields(AfterWorkedExample(), {"1e4933", "0", "0", "0", "P"});
    FormState after = before;
    after.Errors = {"Floating point overflow."};
    cases.push_back(
        {"CalculateFailingWhileReadingLeavesTheWindow", before, Button::Button1, after});
  }
  {
    // Failing in the measures: the list is emptied, the values are the previous ones.
    FormState before = WithFields(AfterWorkedExample(), {"-58.5", "0", "-58.49", "1e307", "P"});
    FormState after = before;
    after.List = "";
    after.Errors = {"Floating point overflow."};
    cases.push_back({"CalculateFailingInTheMeasures", before, Button::Button1, after});
  }
  {
    // Failing in the direction: the new distance and count stand, the direction is the old one.
    FormState before = WithFields(AfterWorkedExample(), {"0", "0", "1e-308", "10", "P"});
    FormState after = before;
    after.Labels = {"63.4", "  4444", "1111.1"};
    after.List = "";
    after.Errors = {"Floating point overflow."};
    cases.push_back({"CalculateFailingInTheDirection", before, Button::Button1, after});
  }
  {
    FormState before = WithFields(AfterWorkedExample(), {"0", "0", "0", "1e5120", "P"});
    FormState after = before;
    after.List = "";
    after.Errors = {"Invalid floating point operation."};
    cases.push_back({"CalculateToAnInfiniteLatitude", before, Button::Button1, after});
  }
  {
    // Far beyond the globe: refused before a line is made, the values shown.
    FormState before = WithFields(AfterWorkedExample(), {"0", "0", "0", "100000", "Hito"});
    FormState after = before;
    after.Labels = {"0.0", "44444444", "11111111.1"};
    after.List = "";
    after.Errors = {
        "Demasiados marcadores: la lista de código admite hasta 1000000 líneas y 64 MB de "
        "texto."};
    cases.push_back({"CalculateBeyondTheListsBoundsIsRefused", before, Button::Button1, after});
  }
  {
    // 4,443 lines of 32 kB each: far more text than lines. Refused part-way, nothing shown.
    FormState before =
        WithFields(AfterWorkedExample(), {"0", "0", "0", "10", std::string(32000, 'H')});
    FormState after = before;
    after.Labels = {"0.0", "  4444", "1111.1"};
    after.List = "";
    after.Errors = {
        "Demasiados marcadores: la lista de código admite hasta 1000000 líneas y 64 MB de "
        "texto."};
    cases.push_back({"CalculateOfTooMuchTextIsRefused", before, Button::Button1, after});
  }
  return cases;
}

class CommandTable : public ::testing::TestWithParam<CommandCase> {};

TEST_P(CommandTable, LeavesTheWindowAsExpected) {
  const CommandCase& c = GetParam();
  RecordingControls controls(c.Before);
  FormCommands commands(controls);
  commands.Click(c.Clicked);
  EXPECT_EQ(controls.State().Fields, c.After.Fields);
  EXPECT_EQ(controls.State().Labels, c.After.Labels);
  EXPECT_EQ(controls.State().List, c.After.List);
  EXPECT_EQ(controls.State().ListWhollySelected, c.After.ListWhollySelected);
  EXPECT_EQ(controls.State().Focus, c.After.Focus);
  EXPECT_EQ(controls.State().Clipboard, c.After.Clipboard);
  EXPECT_EQ(controls.State().Errors, c.After.Errors);
}

INSTANTIATE_TEST_SUITE_P(Form, CommandTable, ::testing::ValuesIn(CommandCases()),
                         [](const auto& info) { return std::string(info.param.Name); });

struct OrderCase {
  const char* Name;
  FormState Before;
  Button Clicked;
  std::vector<std::string> Journal;
};

std::ostream& operator<<(std::ostream& out, const OrderCase& c) {
  return out << c.Name;
}

// The order of the changes is what an error part-way leaves behind, and what a user sees on a
// slow machine.
std::vector<OrderCase> OrderCases() {
  return {
      {"Calculate",
       WithFields(StartState(), {"-58.5", "-34.6", "-58.49", "-34.595", "Hito"}),
       Button::Button1,
       {"FieldText Edit1", "FieldText Edit2", "FieldText Edit3", "FieldText Edit4",
        "FieldText Edit6", "EmptyCodeList", "SetLabelText Label17    1.1",
        "SetLabelText Label14      4", "SetLabelText Label13 63.4",
        // the lines reach the list in one insertion
        "AppendCodeLines 3"}},
      {"ClearAll",
       StartState(),
       Button::Button2,
       {"SetFieldText Edit1 ", "SetFieldText Edit2 ", "SetFieldText Edit3 ", "SetFieldText Edit4 ",
        "SetFieldText Edit6 ", "EmptyCodeList", "SetLabelText Label13 ", "SetLabelText Label14 ",
        "SetLabelText Label17 "}},
      {"CopyCode",
       StartState(),
       Button::Button3,
       {"SelectWholeCodeList", "CopyCodeListSelection", "FocusCodeList"}},
      {"NextSegment",
       StartState(),
       Button::Button4,
       {"FieldText Edit3", "SetFieldText Edit1 Edit3", "FieldText Edit4",
        "SetFieldText Edit2 Edit4", "SetFieldText Edit3 ", "SetFieldText Edit4 ", "EmptyCodeList",
        "SetFieldText Edit6 "}},
  };
}

class OrderTable : public ::testing::TestWithParam<OrderCase> {};

TEST_P(OrderTable, ChangesTheControlsInOrder) {
  RecordingControls controls(GetParam().Before);
  FormCommands commands(controls);
  commands.Click(GetParam().Clicked);
  EXPECT_EQ(controls.Journal(), GetParam().Journal);
}

INSTANTIATE_TEST_SUITE_P(Form, OrderTable, ::testing::ValuesIn(OrderCases()),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(FormCommands, ListThatCannotBeInsertedWholeIsNotShownInPart) {
  RecordingControls controls(WithFields(StartState(), {"0", "0", "0", "0.1", "P"}));
  controls.FailAt("AppendCodeLines", [] { throw std::bad_alloc(); });
  FormCommands commands(controls);
  commands.Click(Button::Button1);
  EXPECT_EQ(controls.State().List, "");
  EXPECT_EQ(controls.Journal().back(), "ShowError Memoria insuficiente.");
  EXPECT_EQ(controls.State().Labels[2], "  11.1");  // what came before stands

  // The window stays usable: the next Calculate lists its lines.
  commands.Click(Button::Button1);
  EXPECT_EQ(controls.State().List.substr(0, 34), "Marker ( 0.00000 0.00227 P1 2 )\r\nM");
  EXPECT_EQ(controls.State().Errors.size(), 1u);
}

// The clipboard refuses the list: the box says so in every window, the list stays selected and
// the focus where it was, whether the clipboard refuses at once or later (the page's).
TEST(FormCommands, ACopyThatTheClipboardRefusesIsReported) {
  const std::string kShown = "El portapapeles no aceptó el código.";
  RecordingControls refusedAtOnce;
  refusedAtOnce.FailAt("CopyCodeListSelection", [] { throw ClipboardRefused(); });
  FormCommands commands(refusedAtOnce);
  commands.Click(Button::Button3);
  EXPECT_EQ(refusedAtOnce.State().Errors, std::vector<std::string>{kShown});
  EXPECT_TRUE(refusedAtOnce.State().ListWhollySelected);
  EXPECT_EQ(refusedAtOnce.State().Focus, "Button1");
  EXPECT_FALSE(refusedAtOnce.State().Clipboard.has_value());

  RecordingControls refusedLater;
  FormCommands later(refusedLater);
  later.Click(Button::Button3);
  later.ShowRefusedCopy();
  EXPECT_EQ(refusedLater.State().Errors, std::vector<std::string>{kShown});
  EXPECT_TRUE(refusedLater.State().ListWhollySelected);
}

struct FailureCase {
  const char* Name;
  const char* FailingOperation;
  std::function<void()> Failure;
  const char* Shown;
};

std::ostream& operator<<(std::ostream& out, const FailureCase& c) {
  return out << c.Name;
}

class ControlFailure : public ::testing::TestWithParam<FailureCase> {};

// Whatever a control raises ends in the error box, in the window's language where it can.
TEST_P(ControlFailure, EndsInTheErrorBox) {
  RecordingControls controls;
  controls.FailAt(GetParam().FailingOperation, GetParam().Failure);
  FormCommands commands(controls);
  for (const Button button : {Button::Button1, Button::Button2, Button::Button3, Button::Button4})
    commands.Click(button);
  EXPECT_EQ(controls.State().Errors, std::vector<std::string>{GetParam().Shown});
}

INSTANTIATE_TEST_SUITE_P(
    Form, ControlFailure,
    ::testing::Values(FailureCase{"MemoryRunningOutReadingAField", "FieldText Edit4",
                                  [] { throw std::bad_alloc(); }, "Memoria insuficiente."},
                      FailureCase{"MemoryRunningOutEmptyingTheList", "EmptyCodeList",
                                  [] { throw std::bad_alloc(); }, "Memoria insuficiente."},
                      FailureCase{"StandardErrorOfACopy", "CopyCodeListSelection",
                                  [] { throw std::runtime_error("Portapapeles ocupado"); },
                                  "Portapapeles ocupado."},
                      FailureCase{"SomethingThatIsNoStandardError", "FocusCodeList",
                                  [] { throw 7; }, "Error desconocido."}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(FormCommands, ABoxThatCannotBeShownEndsNothing) {
  RecordingControls controls(WithFields(StartState(), {"0", "0", "0", "1e5120", ""}));
  controls.FailAt("ShowError", [] { throw std::bad_alloc(); });
  FormCommands commands(controls);
  commands.Click(Button::Button1);  // noexcept: a box that fails does not end the program
  commands.Click(Button::Button2);
  EXPECT_EQ(controls.State().Fields[3], "");
}

}  // namespace
}  // namespace rumbalis::window
