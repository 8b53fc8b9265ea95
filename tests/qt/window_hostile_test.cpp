// The window under hostile use: huge texts, odd characters, long pastes, repeated long
// segments, and every command in every order. Nothing crashes, nothing typed is lost, and the
// window stays usable.
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QTest>
#include <array>
#include <string>
#include <vector>

#include "core/arithmetic/math_error.h"
#include "core/segment/calculate_segment.h"
#include "qt/code_list.h"
#include "tests/qt/window_fixture.h"
#include "window/error_text.h"

namespace {

// In the order of WindowState::Fields and of the texts given to CalculateSegment: start longitude,
// start latitude, arrival longitude, arrival latitude, name. Type and Observed pair fields and
// texts by index.
constexpr std::array<const char*, 5> kFields = {"Edit1", "Edit2", "Edit3", "Edit4", "Edit6"};
// Distance, marker count, direction: the same indexes that ExpectedCalculate writes into Values.
constexpr std::array<const char*, 3> kValueLabels = {"Label17", "Label14", "Label13"};

// What the window shows, and what each command should make of it.
struct WindowState {
  std::array<QString, 5> Fields;
  QString List;
  std::array<QString, 3> Values;
  QString Error;  // the text of the error box the last command showed, if any

  // Compares the error text too, so a box that should not have come up fails the test just as a
  // wrong field does.
  bool operator==(const WindowState&) const = default;
};

// The expected effect of Calculate, from the calculation itself.
class ExpectedCalculate : public rumbalis::SegmentOutput {
 public:
  // Writes straight into the caller's state, which must outlive this object.
  explicit ExpectedCalculate(WindowState& state) : state_(state) {}
  void ClearCodeList() override { state_.List.clear(); }
  void ShowDistance(std::string_view text) override { state_.Values[0] = Q(text); }
  void ShowMarkerCount(std::string_view text) override { state_.Values[1] = Q(text); }
  void ShowDirection(std::string_view text) override { state_.Values[2] = Q(text); }
  void AddCodeLine(const rumbalis::CodeLine& line) override {
    // The list ends its last line as well, so the number of "\r\n" in it is the number of lines.
    state_.List += Q(line.Text) + "\r\n";
  }

 private:
  static QString Q(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  }
  WindowState& state_;
};

enum class Command { kCalculate, kClearAll, kCopyCode, kNextSegment };
constexpr std::array<Command, 4> kCommands = {Command::kCalculate, Command::kClearAll,
                                              Command::kCopyCode, Command::kNextSegment};
// Indexed by the value of Command, so the two orders must stay in step: kNextSegment is 3 and
// gives "Button4".
constexpr std::array<const char*, 4> kButtons = {"Button1", "Button2", "Button3", "Button4"};

// Takes the state before the command and returns the one after it. What a command leaves alone is
// carried over from the copy; the error is cleared because a box belongs to one command.
WindowState Expect(WindowState state, Command command) {
  state.Error.clear();
  switch (command) {
    case Command::kCalculate: {
      std::array<std::string, 5> texts;
      // Copied out as UTF-8 before the output object starts to change the state.
      for (std::size_t i = 0; i < texts.size(); ++i) texts[i] = state.Fields[i].toStdString();
      ExpectedCalculate output(state);
      try {
        // If the calculation throws, whatever it had already put out stays in the state, so the
        // window is expected to show the same partial result beside the error.
        rumbalis::CalculateSegment({texts[0], texts[1], texts[2], texts[3], texts[4]}, output);
      } catch (const rumbalis::EMathError& error) {
        state.Error = QString::fromStdString(rumbalis::window::WithFullStop(error.what()));
      }
      break;
    }
    case Command::kClearAll:
      state.Fields = {};
      state.List.clear();
      state.Values = {};
      break;
    case Command::kCopyCode:
      break;
    case Command::kNextSegment:
      // The arrival point becomes the new start: "-58.5", "-34.6", "-58.49", "-34.595", "Hito"
      // turns into "-58.49", "-34.595" and three empty fields. The right side is built whole
      // before it is assigned, so fields 2 and 3 are read in time. Values stay as they were.
      state.Fields = {state.Fields[2], state.Fields[3], QString(), QString(), QString()};
      state.List.clear();
      break;
  }
  return state;
}

}  // namespace

class WindowHostileTest : public WindowFixture {
  Q_OBJECT

 private slots:
  void init() { QVERIFY(OpenWindow()); }
  void cleanup() { CloseWindow(); }

  void everyCommandInEveryOrder_data();
  void everyCommandInEveryOrder();
  void megabyteFieldsAreKeptAndRead();
  void oddCharactersInTheNameReachTheLinesAndTheClipboard();
  void pastedLinesAreCopiedAsPasted();
  void calculatingALongSegmentAgainAndAgainKeepsOneList();

 private:
  void Type(const std::array<QString, 5>& fields) {
    for (std::size_t i = 0; i < fields.size(); ++i) Find<QLineEdit>(kFields[i]).setText(fields[i]);
  }
  // The error text has to be handed in, because the box is closed by the time the window is read.
  WindowState Observed(const QString& error) {
    WindowState state;
    for (std::size_t i = 0; i < kFields.size(); ++i) state.Fields[i] = Field(kFields[i]);
    state.List = List().Text();
    for (std::size_t i = 0; i < kValueLabels.size(); ++i)
      state.Values[i] = Find<QLabel>(kValueLabels[i]).text();
    state.Error = error;
    return state;
  }
  // Clicks the command's button and returns the error box text it showed, if any.
  QString Run(Command command) {
    // Made before the click, which does not return while a box is open, and gone at the end of the
    // call, so a box is credited to the command that raised it.
    ErrorBoxCloser closer;
    Click(kButtons[static_cast<std::size_t>(command)]);
    // Without a box this is a null string, which Qt compares equal to the empty Error of an
    // expected state.
    return closer.Shown() ? closer.Shown()->Text : QString();
  }
  QString Field(const char* name) { return Find<QLineEdit>(name).text(); }
  CodeList& List() { return Find<CodeList>("Memo1"); }
};

void WindowHostileTest::everyCommandInEveryOrder_data() {
  QTest::addColumn<QStringList>("fields");
  QTest::newRow("worked example") << QStringList{"-58.5", "-34.6", "-58.49", "-34.595", "Hito"};
  QTest::newRow("overflow in the measures") << QStringList{"0", "0", "0", "1e307", "H"};
  QTest::newRow("infinite arrival latitude") << QStringList{"0", "0", "0", "1e5120", ""};
  QTest::newRow("infinite arrival longitude") << QStringList{"0", "0", "1e5120", "0", "H"};
  QTest::newRow("decimal commas") << QStringList{"-58,5", "-34,6", "-58,49", "-34,595", "H"};
}

// Every sequence of three commands from each start, against what each command should do.
void WindowHostileTest::everyCommandInEveryOrder() {
  QFETCH(QStringList, fields);
  std::array<QString, 5> start;
  // A row must hold exactly five texts, since the copy does not check the size of the array.
  std::copy(fields.begin(), fields.end(), start.begin());
  // Four commands in three places make 64 sequences for a row, all in the same window.
  for (Command first : kCommands) {
    for (Command second : kCommands) {
      for (Command third : kCommands) {
        Type(start);
        // Type resets the fields alone; the list and the values still show what the previous
        // sequence left. The starting state is therefore read from the window, and from there on
        // it is only predicted.
        WindowState expected = Observed({});
        for (Command command : {first, second, third}) {
          expected = Expect(expected, command);
          const QString error = Run(command);
          QCOMPARE(Observed(error), expected);
          // An empty list copies an empty selection, which leaves the clipboard as it was.
          if (command == Command::kCopyCode && !expected.List.isEmpty()) {
            QCOMPARE(ClipboardBytes(), expected.List.toUtf8());
          }
        }
      }
    }
  }
}

void WindowHostileTest::megabyteFieldsAreKeptAndRead() {
  const QString digits(1'000'000, u'9');
  const QString letters(1'000'000, u'x');
  // A megabyte of digits is beyond the extended range; a megabyte of letters reads as 0.
  Type({"0", "0", "0", digits, letters});
  QCOMPARE(Run(Command::kCalculate), QStringLiteral("Floating point overflow."));
  RUMBALIS_VERIFY_SAME_TEXT(Field("Edit4").toStdString(), digits.toStdString());
  RUMBALIS_VERIFY_SAME_TEXT(Field("Edit6").toStdString(), letters.toStdString());

  // 0.0090 holds four steps of 0.00225, which leaves three markers between the ends, hence three
  // lines. It also shows that the window still calculates after the overflow.
  Find<QLineEdit>("Edit4").setText("0.0090");
  QCOMPARE(Run(Command::kCalculate), QString());
  const QString list = List().Text();
  QCOMPARE(list.count(QStringLiteral("\r\n")), 3);
  QVERIFY(list.startsWith(QStringLiteral("Marker ( 0.00000 0.00225 ") + letters + "1 2 )\r\n"));

  Find<QLineEdit>("Edit1").setText(letters);
  QCOMPARE(Run(Command::kNextSegment), QString());
  // The arrival longitude "0" must replace the megabyte of letters in Edit1, and the arrival
  // latitude must move to Edit2.
  QCOMPARE(Field("Edit1"), QStringLiteral("0"));
  QCOMPARE(Field("Edit2"), QStringLiteral("0.0090"));
}

void WindowHostileTest::oddCharactersInTheNameReachTheLinesAndTheClipboard() {
  // Control characters, a character outside the basic plane, and a lone surrogate, which has
  // no UTF-8 form and becomes "?".
  const QString name = QStringLiteral("\t\x01\x1b") + QString::fromUcs4(U"\U0001F6A9") +
                       QChar(0xD800) + QStringLiteral("Ñ");
  Type({"0", "0", "0", "0.0090", name});
  QCOMPARE(Run(Command::kCalculate), QString());
  const QString shownName = QStringLiteral("\t\x01\x1b") + QString::fromUcs4(U"\U0001F6A9") +
                            QChar(u'?') + QStringLiteral("Ñ");
  // Sections count from 0, so this is the second line: marker 2, at 2 x 0.00225 = 0.00450. Its
  // number follows the name without a space.
  QCOMPARE(List().Text().section("\r\n", 1, 1),
           QStringLiteral("Marker ( 0.00000 0.00450 ") + shownName + "2 2 )");
  // The field keeps the lone surrogate; the "?" appears in the lines, whose text passes through
  // UTF-8.
  QCOMPARE(Field("Edit6"), name);
  QCOMPARE(Run(Command::kCopyCode), QString());
  QCOMPARE(ClipboardBytes(), List().Text().toUtf8());
}

void WindowHostileTest::pastedLinesAreCopiedAsPasted() {
  QString pasted;
  for (int line = 0; line < 100'000; ++line) {
    pasted += QStringLiteral("Marker ( 1.00000 2.00000 P%1 2 )\r\n").arg(line);
  }
  QApplication::clipboard()->setText(pasted);
  List().setFocus();
  // The paste has to replace the start text of the list, or that text would remain in front of the
  // pasted lines.
  List().selectAll(true);
  QTest::keyClick(&List(), Qt::Key_V, Qt::ControlModifier);
  RUMBALIS_VERIFY_SAME_TEXT(List().Text().toStdString(), pasted.toStdString());

  // The pasted text is still on the clipboard; without clearing it the next check could pass even
  // if the button copied nothing.
  QApplication::clipboard()->clear();
  QCOMPARE(Run(Command::kCopyCode), QString());
  RUMBALIS_VERIFY_SAME_TEXT(ClipboardBytes().toStdString(), pasted.toStdString());
}

void WindowHostileTest::calculatingALongSegmentAgainAndAgainKeepsOneList() {
  Type({"0", "0", "0", "360", ""});
  for (int run = 0; run < 5; ++run) {
    QCOMPARE(Run(Command::kCalculate), QString());
    const QString list = List().Text();
    // 360 / 0.00225 is 160000 steps, so 159999 markers lie between the ends, the last at
    // 359.99775. If a run added to the old list instead of replacing it, the second run would
    // already show 319998 lines.
    QCOMPARE(list.count(QStringLiteral("\r\n")), 159999);
    QVERIFY(list.endsWith(QStringLiteral("Marker ( 0.00000 359.99775 159999 2 )\r\n")));
  }
  // The label gives the number of steps, one more than the number of lines.
  QCOMPARE(Find<QLabel>("Label14").text(), QStringLiteral("160000"));
}

RUMBALIS_WINDOW_TEST_MAIN(WindowHostileTest)
#include "window_hostile_test.moc"
