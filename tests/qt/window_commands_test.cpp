// The four commands in the Qt window: what is the window's own (the commands themselves are
// tested once, in tests/window): the clipboard's bytes, the access keys and Return, no undo after
// the program empties a field, the error box, and the longest list in the editor.
#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include "qt/code_list.h"
#include "tests/qt/window_fixture.h"
#include "window/code_list_scrolling.h"

namespace {

// The worked example runs from (-58.5, -34.6) to (-58.49, -34.595) in four equal parts, so each
// line moves 0.0025 in the first coordinate and 0.00125 in the second: -58.5 + 0.0025 = -58.4975.
// Only the three inner points get a line; the two ends do not.
const QString kWorkedExampleLines = QStringLiteral(
    "Marker ( -58.49750 -34.59875 Hito1 2 )\r\n"
    "Marker ( -58.49500 -34.59750 Hito2 2 )\r\n"
    "Marker ( -58.49250 -34.59625 Hito3 2 )\r\n");

}  // namespace

// Qt Test calls init and cleanup around each test function and, where there is a _data slot,
// around each of its rows. The tests count on that fresh window: several expect the controls to
// hold their opening texts, such as "Memo1" in the list.
class WindowCommandsTest : public WindowFixture {
  Q_OBJECT

 private slots:
  void init() { QVERIFY(OpenWindow()); }
  void cleanup() { CloseWindow(); }

  void calculateThenCopyCode_data();
  void calculateThenCopyCode();
  void copyCodeCopiesTheListAsItStands();
  void clearAllLeavesNothingToUndo();
  void nextSegmentLeavesNothingToUndo();
  void accessKeysWorkFromAnyControl_data();
  void accessKeysWorkFromAnyControl();
  void failingCalculateShowsTheErrorBoxAndLeavesTheWindowUsable();
  void longestListOnTheGlobeIsWhole();
  void codeListScrollsByEveryWindowsSteps();

 private:
  // Fills the fields through setText, which replaces what they held and also drops their undo
  // history. A test about Undo must therefore type with key clicks afterwards.
  void TypeSegment(const char* startLon, const char* startLat, const char* arrivalLon,
                   const char* arrivalLat, const QString& markerName);
  void TypeWorkedExample() { TypeSegment("-58.5", "-34.6", "-58.49", "-34.595", "Hito"); }
  QString LabelText(const char* name) { return Find<QLabel>(name).text(); }
  QString FieldText(const char* name) { return Find<QLineEdit>(name).text(); }
  QString ListText() { return Find<CodeList>("Memo1").Text(); }
  // Returns a readable text when nothing has the focus, so that a failed comparison says so
  // instead of reading a null widget.
  static QString Focused() {
    const QWidget* focused = QApplication::focusWidget();
    return focused == nullptr ? QStringLiteral("no control") : focused->objectName();
  }
};

void WindowCommandsTest::TypeSegment(const char* startLon, const char* startLat,
                                     const char* arrivalLon, const char* arrivalLat,
                                     const QString& markerName) {
  Find<QLineEdit>("Edit1").setText(startLon);
  Find<QLineEdit>("Edit2").setText(startLat);
  Find<QLineEdit>("Edit3").setText(arrivalLon);
  Find<QLineEdit>("Edit4").setText(arrivalLat);
  Find<QLineEdit>("Edit6").setText(markerName);
}

void WindowCommandsTest::calculateThenCopyCode_data() {
  QTest::addColumn<QString>("markerName");
  QTest::addColumn<QString>("lines");
  QTest::newRow("worked example") << "Hito" << kWorkedExampleLines;
  QString accented = kWorkedExampleLines;
  // replace changes the copy in place, in all three lines. The accented letters take two bytes
  // each in UTF-8, so this row tells a clipboard in UTF-8 from one in a single-byte encoding.
  QTest::newRow("accented name") << QStringLiteral("Ñandú")
                                 << accented.replace("Hito", QStringLiteral("Ñandú"));
}

void WindowCommandsTest::calculateThenCopyCode() {
  QFETCH(QString, markerName);
  QFETCH(QString, lines);
  TypeSegment("-58.5", "-34.6", "-58.49", "-34.595", markerName);
  Click("Button1");
  QCOMPARE(LabelText("Label17"), QStringLiteral("   1.1"));
  QCOMPARE(LabelText("Label14"), QStringLiteral("     4"));
  QCOMPARE(LabelText("Label13"), QStringLiteral("63.4"));
  QCOMPARE(ListText(), lines);

  Click("Button3");
  QCOMPARE(ClipboardBytes(), lines.toUtf8());
  auto& list = Find<CodeList>("Memo1");
  // Copying also moves the focus to the list and leaves its whole text selected, while the fields
  // keep their contents.
  QCOMPARE(Focused(), QStringLiteral("Memo1"));
  QCOMPARE(list.selectedText(), lines);
  QCOMPARE(FieldText("Edit4"), QStringLiteral("-34.595"));
}

void WindowCommandsTest::copyCodeCopiesTheListAsItStands() {
  // No calculation has run, so the list still holds its opening text, which is copied like any
  // other line.
  Click("Button3");
  QCOMPARE(ClipboardBytes(), QByteArray("Memo1\r\n"));

  // The user's own lines, typed at the end, are copied with the same line ends.
  auto& list = Find<CodeList>("Memo1");
  // The text ends with a line break, so Ctrl+End puts the caret on the empty last line and "Hito"
  // becomes a line of its own.
  QTest::keyClick(&list, Qt::Key_End, Qt::ControlModifier);
  QTest::keyClicks(&list, "Hito");
  QTest::keyClick(&list, Qt::Key_Return);
  Click("Button3");
  QCOMPARE(ClipboardBytes(), QByteArray("Memo1\r\nHito\r\n"));
}

// The fields and the list are emptied with no way back: Undo brings nothing back.
void WindowCommandsTest::clearAllLeavesNothingToUndo() {
  TypeWorkedExample();
  Click("Button1");
  auto& edit1 = Find<QLineEdit>("Edit1");
  auto& list = Find<CodeList>("Memo1");
  // These keystrokes give Undo something to bring back; without them the checks after Ctrl+Z would
  // prove little, as setText leaves the field no history.
  QTest::keyClicks(&edit1, "-58.5");
  QTest::keyClicks(&list, "Hito");
  QTest::keyClick(&edit1, Qt::Key_L, Qt::AltModifier);
  // The command need not have run when keyClick returns, so this waits for it. It also makes sure
  // that Ctrl+Z is sent after the emptying and not before.
  QTRY_COMPARE(FieldText("Edit1"), QString());
  QTest::keyClick(&edit1, Qt::Key_Z, Qt::ControlModifier);
  QTest::keyClick(&list, Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(FieldText("Edit1"), QString());
  QCOMPARE(ListText(), QString());
  for (const char* value : {"Label13", "Label14", "Label17"}) QCOMPARE(LabelText(value), QString());
}

void WindowCommandsTest::nextSegmentLeavesNothingToUndo() {
  TypeWorkedExample();
  Click("Button1");
  auto& edit4 = Find<QLineEdit>("Edit4");
  edit4.clear();
  // Typed rather than set, so that Edit4 has an undo history when the command empties it. The
  // comma shows that the text moves to Edit2 as written, without being turned into a number and
  // back.
  QTest::keyClicks(&edit4, "-34,5");
  Click("Button4");
  QTest::keyClick(&edit4, Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(FieldText("Edit4"), QString());
  QCOMPARE(FieldText("Edit2"), QStringLiteral("-34,5"));
  // Edit2 held "-34.6" before the command; Undo must not return to it either.
  QTest::keyClick(&Find<QLineEdit>("Edit2"), Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(FieldText("Edit2"), QStringLiteral("-34,5"));
}

// The expected texts rest on the window's opening state, where a field holds its own name: Alt+X
// moves "Edit3" into Edit1. Alt+O changes no field, so its row names one that stays the same, and
// the test checks the clipboard for that key separately.
void WindowCommandsTest::accessKeysWorkFromAnyControl_data() {
  QTest::addColumn<int>("key");
  QTest::addColumn<int>("modifiers");
  QTest::addColumn<QString>("from");
  QTest::addColumn<QString>("field");     // a field that the command changes...
  QTest::addColumn<QString>("expected");  // ...to this
  QTest::addColumn<QString>("focusAfter");
  QTest::newRow("Alt+C from the code list") << int(Qt::Key_C) << int(Qt::AltModifier) << "Memo1"
                                            << "Label13"
                                            << "180.0"
                                            << "Memo1";
  QTest::newRow("Alt+L from a button") << int(Qt::Key_L) << int(Qt::AltModifier) << "Button4"
                                       << "Edit1"
                                       << ""
                                       << "Button4";
  QTest::newRow("Alt+O from a field") << int(Qt::Key_O) << int(Qt::AltModifier) << "Edit6"
                                      << "Edit6"
                                      << "Edit6"
                                      << "Memo1";
  QTest::newRow("Return on the focused button")
      << int(Qt::Key_Return) << int(Qt::NoModifier) << "Button2"
      << "Edit1"
      << ""
      << "Button2";
  QTest::newRow("Alt+X from the code list") << int(Qt::Key_X) << int(Qt::AltModifier) << "Memo1"
                                            << "Edit1"
                                            << "Edit3"
                                            << "Memo1";
}

void WindowCommandsTest::accessKeysWorkFromAnyControl() {
  QFETCH(int, key);
  QFETCH(int, modifiers);
  QFETCH(QString, from);
  QFETCH(QString, field);
  QFETCH(QString, expected);
  QFETCH(QString, focusAfter);
  // Emptied first, so that a text left by an earlier test cannot pass for the one that Alt+O
  // should copy.
  QApplication::clipboard()->clear();
  auto& start = Find<QWidget>(qPrintable(from));
  start.setFocus();
  QTest::keyClick(&start, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
  auto& changed = Find<QWidget>(qPrintable(field));
  // Read as a property because a row may name a label or a line edit, and both have a "text"
  // property.
  QTRY_COMPARE(changed.property("text").toString(), expected);
  QTRY_COMPARE(Focused(), focusAfter);
  if (key == Qt::Key_O) QCOMPARE(ClipboardBytes(), QByteArray("Memo1\r\n"));
}

void WindowCommandsTest::failingCalculateShowsTheErrorBoxAndLeavesTheWindowUsable() {
  TypeWorkedExample();
  Click("Button1");
  // With the start at 0, an arrival of 1e307 makes the calculation overflow. The successful one
  // before it leaves results that the failure could disturb.
  Find<QLineEdit>("Edit2").setText("0");
  Find<QLineEdit>("Edit4").setText("1e307");
  auto& arrivalLat = Find<QLineEdit>("Edit4");
  arrivalLat.setFocus();

  // Made before the key press, since a modal box holds up the command that opened it until
  // something closes it.
  ErrorBoxCloser closer;
  QTest::keyClick(&arrivalLat, Qt::Key_C, Qt::AltModifier);
  QTRY_VERIFY(closer.Shown().has_value());
  const ShownBox& box = *closer.Shown();
  QCOMPARE(box.Title, QStringLiteral("Unit7_window"));
  QCOMPARE(box.Text, QStringLiteral("Floating point overflow."));
  QCOMPARE(box.Icon, QMessageBox::Critical);
  QCOMPARE(box.Buttons, QMessageBox::Ok);
  QVERIFY(box.Modal);

  QTRY_COMPARE(Focused(), QStringLiteral("Edit4"));
  // Still the direction from the successful calculation: the failed one did not overwrite it.
  QCOMPARE(LabelText("Label13"), QStringLiteral("63.4"));

  TypeWorkedExample();
  Click("Button1");
  QCOMPARE(ListText(), kWorkedExampleLines);
}

void WindowCommandsTest::longestListOnTheGlobeIsWhole() {
  TypeSegment("0", "0", "0", "360", "Hito");
  Click("Button1");
  auto& list = Find<CodeList>("Memo1");
  QCOMPARE(list.lines(), 160000);  // 159,999 lines and the empty one after the last line break
  QCOMPARE(list.text(0), QStringLiteral("Marker ( 0.00000 0.00225 Hito1 2 )\r\n"));
  QCOMPARE(list.text(159998), QStringLiteral("Marker ( 0.00000 359.99775 Hito159999 2 )\r\n"));
}

// As the Windows multi-line box moves its text: a line, a page of the lines in view; an average
// character, a third of the width in view in whole characters.
void WindowCommandsTest::codeListScrollsByEveryWindowsSteps() {
  // The long marker name makes lines far wider than the window; short ones would leave the
  // horizontal bar too little range for the steps below.
  TypeSegment("0", "0", "0", "1", QString(200, u'H'));  // 443 lines of some 220 characters
  Click("Button1");
  auto& list = Find<CodeList>("Memo1");
  QScrollBar* across = list.horizontalScrollBar();
  QTRY_VERIFY(across->maximum() > 1000);  // the widest line drawn
  const int character = QFontMetrics(list.font()).averageCharWidth();
  QVERIFY(character > 0);
  across->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  QCOMPARE(across->value(), character);
  across->triggerAction(QAbstractSlider::SliderPageStepAdd);
  const int page = rumbalis::window::HorizontalPageStep(across->pageStep(), character);
  // The expected page comes from the shared step function, so these two checks hold that function
  // itself to the rule. With 300 in view and 7 to a character, 98 would pass: 14 whole characters,
  // and no more than 100.
  QCOMPARE(page % character, 0);
  QVERIFY(page <= across->pageStep() / 3);
  QCOMPARE(across->value(), character + page);
  across->triggerAction(QAbstractSlider::SliderPageStepSub);
  // A page back undoes a page forward exactly, leaving the one character of the first step.
  QCOMPARE(across->value(), character);

  QScrollBar* down = list.verticalScrollBar();
  down->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  // The vertical bar counts lines, not pixels, so a single step is 1, and the page after it adds
  // the number of lines that the editor says are on screen.
  QCOMPARE(down->value(), 1);
  down->triggerAction(QAbstractSlider::SliderPageStepAdd);
  QCOMPARE(down->value(),
           1 + static_cast<int>(list.SendScintilla(QsciScintilla::SCI_LINESONSCREEN)));
}

RUMBALIS_WINDOW_TEST_MAIN(WindowCommandsTest)
#include "window_commands_test.moc"
